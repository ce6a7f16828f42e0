/*
 * Tells a retreating garrison unit that it has reached a rear area. The state is asked only at the
 * moment of entry, so a unit already inside when its retreat begins gets no call from here until
 * it enters again.
 */
#include "Engine/Collision/TowerListener.h"

#include "Engine/Components/Towering.h"
#include "Engine/Entities/RearArea.h"
#include "stage/core/Object.h"

namespace Engine::Collision {

void TowerListener::OnCollisionEntered(Entities::Entity& entity, Entities::Entity& otherEntity,
                                       stage::Vector2 /*position*/, Manager::IEntityManager& /*manager*/) {
  auto* towering = entity.GetObject().GetComponent<Components::Towering>();
  if (towering == nullptr || !towering->IsRetreat()) return;
  if (dynamic_cast<const Entities::RearArea*>(&otherEntity) != nullptr) towering->ReachRearArea();
}

void TowerListener::OnCollisionExited(Entities::Entity& /*entity*/, Entities::Entity& /*otherEntity*/,
                                      Manager::IEntityManager& /*manager*/) {}

}  // namespace Engine::Collision
