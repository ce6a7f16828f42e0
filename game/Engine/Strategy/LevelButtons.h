// The campaign level from which each booster is offered, in the booster bar's table order
// (Training has no unlock level). The bar, the level progress, the booster shop and the
// recommendations all read this one table.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "Engine/Strategy/BoosterType.h"

namespace Engine::Strategy {

inline constexpr std::array<std::pair<BoosterType, std::int32_t>, 9> LevelButtons{{
    {BoosterType::MinerHarder, 1},
    {BoosterType::SwordRage, 2},
    {BoosterType::RainArrow, 3},
    {BoosterType::SpearMadness, 5},
    {BoosterType::StatueTurret, 6},
    {BoosterType::Healer, 7},
    {BoosterType::Ambush, 8},
    {BoosterType::Griffon, 9},
    {BoosterType::GoldenSpear, 10},
}};

// The unlock level of a booster; none for a booster the table does not hold.
[[nodiscard]] constexpr std::optional<std::int32_t> UnlockLevel(BoosterType type) {
  for (const auto& [booster, level] : LevelButtons) {
    if (booster == type) return level;
  }
  return std::nullopt;
}

}  // namespace Engine::Strategy
