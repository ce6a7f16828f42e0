/*
 * Reads one side's start from JSON and caps its list of starting units at kMaxSoldierSlots
 * entries.
 */
#include "Engine/Strategy/Level/Starter.h"

#include <string>

#include "stage/base/Log.h"

namespace Engine::Strategy::Level {

namespace {

Entities::FactionType ParseFaction(const std::string& text) {
  if (text == "ally") return Entities::FactionType::Ally;
  if (text == "enemy") return Entities::FactionType::Enemy;
  return Entities::FactionType::Unknown;
}

}  // namespace

Starter Starter::FromJson(const stage::Json& json) {
  Starter starter;
  starter.FactionType = ParseFaction(stage::JsonValue(json, "faction", ""));
  starter.Gold = stage::JsonValue<std::int32_t>(json, "gold", 0);
  starter.Mine = stage::JsonValue<std::int32_t>(json, "mine", 0);
  starter.Soldiers = stage::JsonValue(json, "soldiers", std::vector<std::int32_t>{});
  // A list of 8 is logged as 8 and then cut to positions 0 to 5; the log comes first because
  // resizing loses the original count. A shorter list is not padded.
  if (starter.Soldiers.size() > kMaxSoldierSlots) {
    stage::Log::Warning("A level starter lists " + std::to_string(starter.Soldiers.size()) +
                        " kinds of starting units; only the first 6 are created");
    starter.Soldiers.resize(kMaxSoldierSlots);
  }
  return starter;
}

}  // namespace Engine::Strategy::Level
