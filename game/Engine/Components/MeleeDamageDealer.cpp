/*
 * Applies blows, and turns contact with another entity into the start of a fight.
 */
#include "Engine/Components/MeleeDamageDealer.h"

#include "Engine/Components/DamageReceiver.h"
#include "Engine/Entities/Entity.h"

namespace Engine::Components {

void MeleeDamageDealer::AddReceiver(DamageReceiver& receiver, float amount) { receiver.TakeDamage(Entity(), amount); }

void MeleeDamageDealer::OnCollisionEntered(DamageReceiver& receiver) {
  if (Entities::Entity* entity = receiver.Entity()) RunStartFight(*entity);
}

// Holding the starting distance keeps a target in range even if the fight began beyond the usual
// reach.
float MeleeDamageDealer::GetRangeByState(SoldierState state) const {
  return state == SoldierState::Fight ? DistanceFromDealer() : DamageDealer::GetRangeByState(state);
}

}  // namespace Engine::Components
