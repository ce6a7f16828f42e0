// A contact listener of the battle world: told of every contact that begins or ends between two
// living entities, once for each of them.
#pragma once

#include "stage/core/Vector.h"

namespace Engine::Entities {
class Entity;
}
namespace Engine::Manager {
class IEntityManager;
}

namespace Engine::Collision {

class ICollisionListener {
 public:
  virtual ~ICollisionListener() = default;

  virtual void OnCollisionEntered(Entities::Entity& entity, Entities::Entity& otherEntity, stage::Vector2 position,
                                  Manager::IEntityManager& manager) = 0;
  virtual void OnCollisionExited(Entities::Entity& entity, Entities::Entity& otherEntity,
                                 Manager::IEntityManager& manager) = 0;
};

}  // namespace Engine::Collision
