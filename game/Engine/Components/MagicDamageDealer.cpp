/*
 * Deals the whole amount to the receiver in one call, naming this entity as source.
 */
#include "Engine/Components/MagicDamageDealer.h"

#include "Engine/Components/DamageReceiver.h"

namespace Engine::Components {

void MagicDamageDealer::AddReceiver(DamageReceiver& receiver, float amount) { receiver.TakeDamage(Entity(), amount); }

}  // namespace Engine::Components
