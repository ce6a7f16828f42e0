// The kinds of weapon a unit attacks with.
#pragma once

#include <cstdint>

namespace Engine::Strategy::Weapon {

enum class WeaponType : std::int32_t {
  Melee = 0,
  Arrow = 1,
  Magic = 2,
  Healer = 3,
  Spawn = 4,
  Ray = 5,
};

}  // namespace Engine::Strategy::Weapon
