// A garrison archer walking home reaches its rear area and stops there; in any other state the
// rear area means nothing to it.
#pragma once

#include "Engine/Collision/ICollisionListener.h"

namespace Engine::Collision {

class TowerListener final : public ICollisionListener {
 public:
  void OnCollisionEntered(Entities::Entity& entity, Entities::Entity& otherEntity, stage::Vector2 position,
                          Manager::IEntityManager& manager) override;
  void OnCollisionExited(Entities::Entity& entity, Entities::Entity& otherEntity,
                         Manager::IEntityManager& manager) override;
};

}  // namespace Engine::Collision
