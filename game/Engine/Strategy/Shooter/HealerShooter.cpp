/*
 * Heals through a delayed blow: the effect is placed where the target stands now, and its dealer
 * is later given the target's receiver. Here EnemyTarget() is the ally to heal.
 */
#include "Engine/Strategy/Shooter/HealerShooter.h"

#include "Engine/Components/DamageDealer.h"
#include "Engine/Components/DamageReceiver.h"
#include "Engine/Components/Shootable.h"
#include "Engine/Entities/Entity.h"
#include "Engine/Strategy/Shooter/EffectShot.h"
#include "stage/core/Object.h"

namespace Engine::Strategy::Shooter {

Entities::Entity* HealerShooter::Shoot(Components::Shootable& shootable, bool) {
  Entities::Entity* target = shootable.EnemyTarget();
  if (target == nullptr || !target->IsAlive() || provider_ == nullptr) return nullptr;
  // Read at the cast, so a change to the healer during the delay does not alter this heal.
  const float amount = shootable.GetDamage();
  // Held by handle because the ally may be gone when the blow comes; the heal is then skipped.
  stage::Handle<Components::DamageReceiver> receiver(target->GetObject().GetComponent<Components::DamageReceiver>());
  return PlaceEffect(*provider_, shootable, target->GetObject().GetTransform().LocalPosition(),
                     Components::ActionAnimation::Healing, [receiver, amount](Components::DamageDealer& dealer) {
                       if (Components::DamageReceiver* live = receiver.Get()) dealer.AddReceiver(*live, amount);
                     });
}

}  // namespace Engine::Strategy::Shooter
