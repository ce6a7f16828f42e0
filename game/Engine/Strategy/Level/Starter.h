// One side's start in a level record: its gold, how many of its mines stay open, its first units.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Entities/FactionType.h"
#include "stage/base/Json.h"

namespace Engine::Strategy::Level {

struct Starter {
  // The level view creates no more kinds of starting units than Miner..Giant.
  static constexpr std::size_t kMaxSoldierSlots = 6;

  Entities::FactionType FactionType = Entities::FactionType::Unknown;
  std::int32_t Gold = 0;
  // The side's mines from this position on are closed.
  std::int32_t Mine = 0;
  // Position i: that many units of entity type i + 1.
  std::vector<std::int32_t> Soldiers;

  // Absent members read as 0 or empty; "faction" is "ally" or "enemy" exactly, anything else is
  // Unknown; starting units beyond the sixth kind are dropped with a log line.
  [[nodiscard]] static Starter FromJson(const stage::Json& json);
};

}  // namespace Engine::Strategy::Level
