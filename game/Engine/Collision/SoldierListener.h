// Soldiers meeting the area markers: the enemy's base turns an attacker back, the rear area ends
// a retreat, and leaving a base or the rear area tells the soldier where it stands.
#pragma once

#include "Engine/Collision/ICollisionListener.h"

namespace Engine::Collision {

class SoldierListener final : public ICollisionListener {
 public:
  void OnCollisionEntered(Entities::Entity& entity, Entities::Entity& otherEntity, stage::Vector2 position,
                          Manager::IEntityManager& manager) override;
  void OnCollisionExited(Entities::Entity& entity, Entities::Entity& otherEntity,
                         Manager::IEntityManager& manager) override;
};

}  // namespace Engine::Collision
