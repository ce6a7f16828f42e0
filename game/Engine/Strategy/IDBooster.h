// The effects a booster switches on, with the "id" texts of the booster table.
#pragma once

#include <cstdint>

#include "stage/base/EnumNames.h"

namespace Engine::Strategy {

enum class IDBooster : std::int32_t {
  Unknown = 0,
  SpeedDig = 1,
  SpeedAttack = 2,
  Provider = 3,
  Defense = 4,
  Damage = 5,
  Health = 6,
  LaserAttack = 7,
  SpeedTraining = 8,
  Ambush = 9,
};

// The table's texts; any other text is Unknown.
[[nodiscard]] inline const stage::EnumNames<IDBooster>& IDBoosterTexts() {
  static const stage::EnumNames<IDBooster> texts{
      {IDBooster::SpeedDig, "speed_dig"},       {IDBooster::SpeedAttack, "speed_attack"},
      {IDBooster::Provider, "provider"},        {IDBooster::Defense, "defense"},
      {IDBooster::Damage, "damage"},            {IDBooster::Health, "health"},
      {IDBooster::LaserAttack, "laser_attack"}, {IDBooster::SpeedTraining, "speed_training"},
      {IDBooster::Ambush, "ambush"},
  };
  return texts;
}

}  // namespace Engine::Strategy
