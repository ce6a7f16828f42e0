// The troop bonus bought after a defeat for the next battle.
#pragma once

#include <cstdint>

namespace Engine::Strategy {

enum class DefeatBonus : std::int32_t {
  MinerArmy = 0,
  Reinforcement = 1,
  SpearMen = 2,
  Giant = 3,
};

}  // namespace Engine::Strategy
