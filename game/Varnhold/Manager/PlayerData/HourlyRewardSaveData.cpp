/*
 * Converts gift slots to and from JSON text and tells whether a slot's countdown has ended.
 * ListToText and ListFromText handle the whole chain through ToJson and FromJson, keeping the
 * slots in order. Bad input is logged and replaced by a default instead of being passed on as a
 * failure: an unreadable time becomes a default DateTime, and an unknown state becomes NotReady.
 */
#include "Varnhold/Manager/PlayerData/HourlyRewardSaveData.h"

#include <string_view>

#include "stage/base/Log.h"

namespace Varnhold::Manager {

namespace {

stage::DateTime ReadTime(const stage::Json& json, std::string_view member) {
  const std::string text = stage::JsonValue(json, member, "");
  if (text.empty()) return {};
  auto parsed = stage::DateTime::FromIso8601(text);
  if (!parsed) {
    stage::Log::Error("The hourly gift time \"" + text + "\" cannot be read: " + parsed.Error());
    return {};
  }
  return parsed.Value();
}

HourlyRewardSaveData::State ReadState(const stage::Json& json) {
  // A missing state reads as 1, which is NotReady. The range check comes before the cast because a
  // number such as 7 would otherwise become a State that matches no enumerator.
  const auto number = stage::JsonValue<std::int32_t>(json, "state", 1);
  if (number < 0 || number > 4) {
    stage::Log::Error("The hourly gift state " + std::to_string(number) + " is unknown; the slot reads as not ready");
    return HourlyRewardSaveData::State::NotReady;
  }
  return static_cast<HourlyRewardSaveData::State>(number);
}

}  // namespace

// The end moment itself counts as ended. The state is not changed here, so the slot stays Counting
// until something else sets it.
bool HourlyRewardSaveData::CanGetReward() const { return state == State::Counting && stage::DateTime::Now() >= endTime; }

stage::Json HourlyRewardSaveData::ToJson() const {
  // The state is stored as its number, so renumbering the enumerators would change the meaning of
  // chains already saved.
  return stage::Json{{"state", static_cast<std::int32_t>(state)},
                     {"startTime", startTime.ToIso8601()},
                     {"endTime", endTime.ToIso8601()},
                     {"index", index},
                     {"time", stage::JsonFloat(time)}};
}

HourlyRewardSaveData HourlyRewardSaveData::FromJson(const stage::Json& json) {
  HourlyRewardSaveData slot;
  slot.state = ReadState(json);
  slot.startTime = ReadTime(json, "startTime");
  slot.endTime = ReadTime(json, "endTime");
  slot.index = stage::JsonValue(json, "index", slot.index);
  slot.time = stage::JsonValue(json, "time", slot.time);
  return slot;
}

std::string HourlyRewardSaveData::ListToText(const std::vector<HourlyRewardSaveData>& slots) {
  stage::Json list = stage::Json::array();
  for (const auto& slot : slots) list.push_back(slot.ToJson());
  return stage::DumpCompact(list);
}

std::vector<HourlyRewardSaveData> HourlyRewardSaveData::ListFromText(const std::string& text) {
  std::vector<HourlyRewardSaveData> slots;
  // An empty text means no chain has been stored, so it returns no slots and, unlike unreadable
  // text, logs nothing.
  if (text.empty()) return slots;
  auto parsed = stage::ParseJson(text);
  if (!parsed || !parsed.Value().is_array()) {
    stage::Log::Error("The saved hourly gift chain is not a list and starts afresh");
    return slots;
  }
  for (const stage::Json& item : parsed.Value()) slots.push_back(FromJson(item));
  return slots;
}

}  // namespace Varnhold::Manager
