/*
 * Fills an entity's FactionComponent with its side, its receiver type and the DamageReceiver and
 * Health found on the same object.
 */
#include "Engine/Strategy/Provider/FactionSetup.h"

#include "Engine/Components/DamageReceiver.h"
#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/Health.h"
#include "Engine/Entities/Entity.h"
#include "stage/core/Object.h"

namespace Engine::Strategy::Provider {

void SetUpFaction(Entities::Entity& entity, Entities::FactionType factionType, Components::ReceiverType receiver) {
  auto* faction = entity.GetObject().GetComponent<Components::FactionComponent>();
  // An entity without the component is left unchanged, and no log line is written.
  if (faction == nullptr) return;
  faction->SetFaction(factionType);
  faction->SetReceiver(receiver);
  faction->SetDamageReceiver(entity.GetObject().GetComponent<Components::DamageReceiver>());
  faction->SetHealth(entity.GetObject().GetComponent<Components::Health>());
}

}  // namespace Engine::Strategy::Provider
