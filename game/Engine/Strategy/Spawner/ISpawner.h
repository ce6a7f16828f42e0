// Summons a unit for its owner's weapon.
#pragma once

namespace Engine::Entities {
class Entity;
}
namespace Engine::Components {
class Shootable;
}

namespace Engine::Strategy::Spawner {

class ISpawner {
 public:
  virtual ~ISpawner() = default;

  // The summoned unit, or null when none was made (a fake summoning, or a full army).
  virtual Entities::Entity* Spawn(Components::Shootable& shootable, bool isFake) = 0;
};

}  // namespace Engine::Strategy::Spawner
