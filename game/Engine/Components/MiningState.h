// A miner's two states: its work cycle, and what it does about fights and the army's orders.
// The numbers differ from the soldier's on purpose; the contact rules are written against these.
#pragma once

#include <cstdint>

namespace Engine::Components {

enum class MiningState : std::int32_t {
  Idle = 0,
  LookForMine = 1,
  Digging = 2,
  BringGoldBack = 3,
  Retreat = 4,
  Beaten = 5,
  // Named with the others; a miner never enters it (rage is a flag).
  Rage = 6,
};

enum class FightingState : std::int32_t {
  Idle = 0,
  Prepair = 1,
  Fight = 2,
  Beaten = 3,
  Defense = 4,
  Attack = 5,
};

}  // namespace Engine::Components
