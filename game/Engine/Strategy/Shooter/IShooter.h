// Fires a ranged weapon's projectile or effect for its owner.
#pragma once

namespace Engine::Entities {
class Entity;
}
namespace Engine::Components {
class Shootable;
}

namespace Engine::Strategy::Shooter {

class IShooter {
 public:
  virtual ~IShooter() = default;

  // The projectile or effect, or null when nothing was fired. A fake shot (the mirror of an
  // online opponent's unit) is shown but deals nothing.
  virtual Entities::Entity* Shoot(Components::Shootable& shootable, bool isFake) = 0;
};

}  // namespace Engine::Strategy::Shooter
