/*
 * Plays the hit sound, deals one blow and ends the projectile through KillMe. A fake projectile
 * skips the damage but still sounds and ends; an arrow passing a statue returns before KillMe and
 * so stays in flight.
 */
#include "Engine/Components/InstantDamageDealer.h"

#include "Engine/Components/DamageReceiver.h"
#include "Engine/Entities/Arrow.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/core/Object.h"

namespace Engine::Components {

namespace {

using Entities::EntityType;

// Needs both a statue as receiver and an Arrow aimed at something else; a receiver without an
// entity, or another kind of projectile, gives false and is hit normally.
bool PassesStatue(const Entities::Entity* receiverEntity, const Entities::Entity* projectile) {
  if (receiverEntity == nullptr || receiverEntity->Type() != EntityType::Statue) return false;
  const auto* arrow = dynamic_cast<const Entities::Arrow*>(projectile);
  return arrow != nullptr && arrow->TargetType() != EntityType::Statue;
}

}  // namespace

void InstantDamageDealer::AddReceiver(DamageReceiver& receiver, float amount) {
  Entities::Entity* receiverEntity = receiver.Entity();
  const EntityType receiverType = receiverEntity != nullptr ? receiverEntity->Type() : EntityType::Unknown;
  using Varnhold::Manager::AudioManager;
  using Varnhold::Manager::ServiceLocator;
  if (ServiceLocator::HasService<AudioManager>()) {
    ServiceLocator::Resolve<AudioManager>().PlaySound(Varnhold::Manager::Audio::HitByArrow, receiverType,
                                                      &receiver.GetTransform());
  }
  if (!IsFake()) {
    if (PassesStatue(receiverEntity, Entity())) return;
    receiver.TakeDamage(Entity(), amount);
  }
  KillMe();
}

}  // namespace Engine::Components
