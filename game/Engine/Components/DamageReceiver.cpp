/*
 * Filters blows and heals before they reach the installed callbacks: both need a living dealer,
 * and a blow must also get past the defence roll when the object has an IDefense. A blocked blow
 * runs the defence callback in place of the damage one.
 */
#include "Engine/Components/DamageReceiver.h"

#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/IDefense.h"
#include "Engine/Entities/Entity.h"
#include "stage/base/Random.h"
#include "stage/core/Object.h"

namespace Engine::Components {

namespace {

bool IsLive(const Entities::Entity* entity) { return entity != nullptr && entity->IsAlive(); }

}  // namespace

void DamageReceiver::OnCreate() {
  shootable_ = GetObject().GetComponent<IDefense>();
  faction_ = GetObject().GetComponent<FactionComponent>();
}

void DamageReceiver::TakeDamage(Entities::Entity* dealer, float damage) {
  if (!IsLive(dealer)) return;
  if (shootable_ != nullptr) {
    // The upper bound is exclusive. A defence of 30 blocks rolls 1 to 30, 0 blocks none and 100
    // blocks all.
    const int roll = stage::Random::Shared().Range(1, 101);
    if (static_cast<float>(roll) <= shootable_->GetDefense()) {
      if (defenseCallback_) defenseCallback_();
      return;
    }
  }
  if (takeDamageCallback_) takeDamageCallback_(*dealer, damage);
}

void DamageReceiver::GiveHealth(Entities::Entity* dealer, float health) {
  if (IsLive(dealer) && giveHealthCallback_) giveHealthCallback_(*dealer, health);
}

// No dealer check and no defence roll here: the amount is passed on as it came.
void DamageReceiver::TakeDameFromServer(float amount) {
  if (takeDamageFromServerCallback_) takeDamageFromServerCallback_(amount);
}

bool DamageReceiver::IsBehindTheBase() const { return faction_ != nullptr && faction_->IsBehindTheBase(); }

}  // namespace Engine::Components
