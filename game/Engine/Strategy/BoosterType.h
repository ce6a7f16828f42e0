// The boosters a player stocks and takes into battle; saved records key maps by the member names.
#pragma once

#include <cstdint>

#include "stage/base/EnumNames.h"

namespace Engine::Strategy {

// Identifies the boosters and, through BoosterTypeNames, ties each value to the text that the
// booster table is parsed with. Changing a text breaks the match with tables and saved records
// that use the old one. A new member needs an entry in the name table too.
enum class BoosterType : std::int32_t {
  MinerHarder = 0,
  SwordRage = 1,
  Healer = 2,
  RainArrow = 3,
  SpearMadness = 4,
  GoldenSpear = 5,
  StatueTurret = 6,
  Griffon = 7,
  Ambush = 8,
  Training = 9,
  Unknown = 10,
};

[[nodiscard]] inline const stage::EnumNames<BoosterType>& BoosterTypeNames() {
  // Built on the first call and shared by all callers.
  static const stage::EnumNames<BoosterType> names{
      {BoosterType::MinerHarder, "MinerHarder"},   {BoosterType::SwordRage, "SwordRage"},
      {BoosterType::Healer, "Healer"},             {BoosterType::RainArrow, "RainArrow"},
      {BoosterType::SpearMadness, "SpearMadness"}, {BoosterType::GoldenSpear, "GoldenSpear"},
      {BoosterType::StatueTurret, "StatueTurret"}, {BoosterType::Griffon, "Griffon"},
      {BoosterType::Ambush, "Ambush"},             {BoosterType::Training, "Training"},
      {BoosterType::Unknown, "Unknown"},
  };
  return names;
}

}  // namespace Engine::Strategy
