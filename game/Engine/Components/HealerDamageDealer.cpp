/*
 * Passes the amount to the receiver as health, naming this entity as its source.
 */
#include "Engine/Components/HealerDamageDealer.h"

#include "Engine/Components/DamageReceiver.h"

namespace Engine::Components {

void HealerDamageDealer::AddReceiver(DamageReceiver& receiver, float amount) { receiver.GiveHealth(Entity(), amount); }

}  // namespace Engine::Components
