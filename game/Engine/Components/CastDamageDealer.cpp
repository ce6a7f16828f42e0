/*
 * Starts the fall animation of a Soldier target before dealing the damage; any other receiver is
 * only damaged.
 */
#include "Engine/Components/CastDamageDealer.h"

#include "Engine/Components/DamageReceiver.h"
#include "Engine/Entities/Entity.h"
#include "Engine/Entities/IAnimationFall.h"
#include "Engine/Utils/ClassChain.h"

namespace Engine::Components {

void CastDamageDealer::AddReceiver(DamageReceiver& receiver, float amount) {
  Entities::Entity* target = receiver.Entity();
  if (target != nullptr && Utils::IsOfClass(*target, "Soldier")) {
    // A soldier without the fall interface skips the animation and still takes the damage.
    if (auto* soldier = dynamic_cast<Entities::IAnimationFall*>(target)) soldier->AnimationFall();
  }
  receiver.TakeDamage(Entity(), amount);
}

}  // namespace Engine::Components
