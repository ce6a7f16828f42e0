/*
 * Creates a timed upgrade, measures what is left of it and converts it to and from its saved JSON
 * form. Start fixes both instants, and TimeLeft and IsCompleted then compare the end with the
 * current UTC time. ToJson writes the instants as local text through LocalIsoText; FromJson
 * reverses this through ReadUtcTicks and rejects an entry whose kind, skill index or times cannot
 * be used.
 */
#include "Varnhold/Manager/Upgrade/UpgradeTimingInfo.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "stage/base/DateTime.h"

namespace Varnhold::Manager {
namespace {

using Engine::Entities::EntityType;

constexpr std::int32_t kSkillCount = 5;

std::string LocalIsoText(std::int64_t utcTicks, const stage::ICalendarClock& calendar) {
  // The offset is looked up for the instant being written, not for now, so start and end can carry
  // different offsets across a clock change. For 12:00 UTC and an offset of 7200 seconds the clock
  // part becomes 14:00.
  const std::int32_t offset = calendar.LocalOffsetSeconds((utcTicks - stage::kUnixEpochTicks) / stage::kTicksPerSecond);
  return stage::FormatIso8601({utcTicks + offset * stage::kTicksPerSecond, stage::IsoZone::Offset, offset});
}

std::optional<std::int64_t> ReadUtcTicks(const stage::Json& json, std::string_view key,
                                         const stage::ICalendarClock& calendar) {
  const auto* member = stage::FindMember(json, key);
  if (member == nullptr || !member->is_string()) return std::nullopt;
  const auto parsed = stage::ParseIso8601(member->get<std::string>());
  if (!parsed) return std::nullopt;
  const stage::IsoTimestamp& stamp = parsed.Value();
  if (stamp.zone != stage::IsoZone::None) return stamp.UtcTicks();
  // Without a zone the offset is needed before the instant is known, so the wall clock is read as
  // UTC for this lookup. A reading of 14:00 with an offset of 7200 then gives 12:00 UTC.
  const std::int64_t guessUnix = (stamp.clockTicks - stage::kUnixEpochTicks) / stage::kTicksPerSecond;
  return stamp.clockTicks - calendar.LocalOffsetSeconds(guessUnix) * stage::kTicksPerSecond;
}

// The float's shortest text read back as a double, so the saved number reads like the float.
double ShortestFloat(float value) {
  // Widening 0.1F directly would save 0.10000000149011612; going through the text "0.1" saves 0.1.
  // The shortest text of a float fits easily in 32 characters.
  std::array<char, 32> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  return std::stod(std::string(text.data(), end));
}

bool IsUpgradableKind(EntityType kind) {
  // The range test relies on Miner through Giant being consecutive in the enumeration; a kind
  // inserted between them would be accepted too.
  return kind == EntityType::Statue || (kind >= EntityType::Miner && kind <= EntityType::Giant);
}

}  // namespace

UpgradeTimingInfo UpgradeTimingInfo::Start(EntityType kind, std::int32_t skillIndex, std::int32_t currentLevel,
                                           float hours, const stage::ICalendarClock& calendar) {
  // One clock reading serves both instants, so their distance is exactly the given duration.
  const std::int64_t now = calendar.UtcNowTicks();
  return {kind, skillIndex, currentLevel, now, now + stage::TimeSpan::FromHours(hours).Ticks(), hours};
}

stage::TimeSpan UpgradeTimingInfo::TimeLeft(const stage::ICalendarClock& calendar) const {
  return stage::TimeSpan(std::max<std::int64_t>(0, endUtcTicks - calendar.UtcNowTicks()));
}

stage::Json UpgradeTimingInfo::ToJson(const stage::ICalendarClock& calendar) const {
  stage::Json json = stage::Json::object();
  json["entityType"] = static_cast<std::int32_t>(entityType);
  json["skillIndex"] = skillIndex;
  json["currentLevel"] = currentLevel;
  json["startTime"] = LocalIsoText(startUtcTicks, calendar);
  json["endTime"] = LocalIsoText(endUtcTicks, calendar);
  json["upgradeTime"] = ShortestFloat(upgradeTime);
  return json;
}

std::optional<UpgradeTimingInfo> UpgradeTimingInfo::FromJson(const stage::Json& json,
                                                             const stage::ICalendarClock& calendar) {
  if (!json.is_object()) return std::nullopt;
  UpgradeTimingInfo info;
  info.entityType = static_cast<EntityType>(stage::JsonValue(json, "entityType", std::int32_t{-1}));
  // The default lies outside 0 to 4, so an entry without an index is rejected below instead of
  // passing for skill 0.
  info.skillIndex = stage::JsonValue(json, "skillIndex", std::int32_t{-1});
  info.currentLevel = std::max(0, stage::JsonValue(json, "currentLevel", std::int32_t{0}));
  // A missing duration reads as 0 and does not reject the entry, because completion depends on
  // endUtcTicks alone.
  info.upgradeTime = stage::JsonValue(json, "upgradeTime", 0.0F);
  const auto start = ReadUtcTicks(json, "startTime", calendar);
  const auto end = ReadUtcTicks(json, "endTime", calendar);
  if (!IsUpgradableKind(info.entityType) || info.skillIndex < 0 || info.skillIndex >= kSkillCount || !start || !end) {
    return std::nullopt;
  }
  info.startUtcTicks = *start;
  info.endUtcTicks = *end;
  return info;
}

}  // namespace Varnhold::Manager
