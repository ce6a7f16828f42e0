// Moves a miner's work cycle on from what it touches: its mine while it looks for it, a base
// while it carries gold or retreats, the enemy base and the rear area in any state. Only the
// miner's own report of a contact acts.
#pragma once

#include "Engine/Collision/ICollisionListener.h"

namespace Engine::Collision {

class MiningListener final : public ICollisionListener {
 public:
  void OnCollisionEntered(Entities::Entity& entity, Entities::Entity& otherEntity, stage::Vector2 position,
                          Manager::IEntityManager& manager) override;
  void OnCollisionExited(Entities::Entity& entity, Entities::Entity& otherEntity,
                         Manager::IEntityManager& manager) override;
};

}  // namespace Engine::Collision
