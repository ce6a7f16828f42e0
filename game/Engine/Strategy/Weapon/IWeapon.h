// A unit's attack: it decides when an attack may happen and calls its owner back, which plays the
// attack and deals the blow. Begin and end return true only when they changed the weapon's state.
#pragma once

#include "Engine/Strategy/Weapon/WeaponType.h"
#include "stage/base/Event.h"

namespace Engine::Entities {
class Entity;
}

namespace Engine::Strategy::Weapon {

class IWeapon {
 public:
  virtual ~IWeapon() = default;

  // Raised when an attack, a summoning or a spawning run begins.
  stage::Event<> EventShootBegan;

  [[nodiscard]] virtual WeaponType Type() const = 0;
  virtual bool BeginShoot(Entities::Entity* enemyTarget) = 0;
  virtual bool BeginSpawn() = 0;
  virtual bool EndShoot() = 0;
  virtual bool EndSpawn() = 0;
  // Battle seconds, already scaled by the unit's attack speed.
  virtual void Update(float deltaSeconds) = 0;
};

}  // namespace Engine::Strategy::Weapon
