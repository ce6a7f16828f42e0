// What a fighting unit is doing; the fight managers serve the Prepair and Fight states.
#pragma once

#include <cstdint>

#include "stage/base/EnumNames.h"

namespace Engine::Components {

enum class SoldierState : std::int32_t {
  Idle = 0,
  Retreat = 1,
  Defense = 2,
  Attack = 3,
  Prepair = 4,
  Fight = 5,
  Beaten = 6,
};

// The names the tree inspector shows.
[[nodiscard]] const stage::EnumNames<SoldierState>& SoldierStateNames();

}  // namespace Engine::Components
