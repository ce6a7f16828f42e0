// Projectiles and casts that touch a unit of the other side hand it to their dealer with one
// blow's damage. Only the projectile's own report of a contact acts.
#pragma once

#include "Engine/Collision/ICollisionListener.h"

namespace Engine::Collision {

class DamageListener final : public ICollisionListener {
 public:
  void OnCollisionEntered(Entities::Entity& entity, Entities::Entity& otherEntity, stage::Vector2 position,
                          Manager::IEntityManager& manager) override;
  void OnCollisionExited(Entities::Entity& entity, Entities::Entity& otherEntity,
                         Manager::IEntityManager& manager) override;
};

}  // namespace Engine::Collision
