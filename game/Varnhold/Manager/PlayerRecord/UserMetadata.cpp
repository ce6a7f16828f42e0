/*
 * Converts the counters and the first day to and from a JSON object. FromJson starts from the
 * defaults and fills in what it finds, so an absent counter or an unreadable date does not lose
 * the rest. An unset first day travels as a fixed text and bypasses date conversion in both
 * directions. The keys must stay the same in both methods, or a saved value silently falls back to
 * its default at the next load.
 */
#include "Varnhold/Manager/PlayerRecord/UserMetadata.h"

#include <string>

#include "stage/base/Log.h"

namespace Varnhold::Manager {
namespace {

constexpr std::string_view kMinimumText = "0001-01-01T00:00:00";

void ReadInt(const stage::Json& json, std::string_view key, std::int32_t& field) {
  if (const auto* member = stage::FindMember(json, key)) field = stage::JsonAs(*member, field);
}

}  // namespace

stage::Json UserMetadata::ToJson() const {
  stage::Json json = stage::Json::object();
  json["play-pvp-count"] = PlayPvPCount;
  json["purchase-booster-by-ads-count"] = PurchaseBoosterByAdsCount;
  json["purchase-booster-by-gem-count"] = PurchaseBoosterByGemCount;
  json["upgrade-count"] = UpgradeCount;
  json["first-day"] = HasFirstDay() ? FirstDay.ToIso8601() : std::string(kMinimumText);
  return json;
}

std::optional<UserMetadata> UserMetadata::FromJson(const stage::Json& json) {
  if (!json.is_object()) return std::nullopt;
  UserMetadata metadata;
  ReadInt(json, "play-pvp-count", metadata.PlayPvPCount);
  ReadInt(json, "purchase-booster-by-ads-count", metadata.PurchaseBoosterByAdsCount);
  ReadInt(json, "purchase-booster-by-gem-count", metadata.PurchaseBoosterByGemCount);
  ReadInt(json, "upgrade-count", metadata.UpgradeCount);
  const auto* firstDay = stage::FindMember(json, "first-day");
  const std::string text = firstDay != nullptr ? stage::JsonAs(*firstDay, std::string()) : std::string();
  // Only the date part is compared, so the minimum is recognised whatever time or offset follows
  // it, as in "0001-01-01T00:00:00Z".
  if (text.empty() || text.starts_with("0001-01-01")) return metadata;
  const auto parsed = stage::DateTime::FromIso8601(text);
  if (!parsed) {
    stage::Log::Warning("UserMetadata: unreadable first-day \"" + text + "\", reading it as never set");
    return metadata;
  }
  // Written with an offset, so it parses as local time; a "Z" text is turned into local time, and
  // a text without a zone is taken as the local wall clock it shows.
  const stage::DateTime& value = parsed.Value();
  // On a device at UTC+2, 20:00Z becomes 22:00 local, while 20:00 without a zone stays 20:00.
  metadata.FirstDay = value.Kind() == stage::DateTimeKind::Utc ? value.ToLocal()
                                                               : stage::DateTime(value.Ticks(), stage::DateTimeKind::Local);
  return metadata;
}

}  // namespace Varnhold::Manager
