/*
 * Turns a projectile's or cast's contact with a unit of another faction into an entry on its
 * damage dealer. Nothing is kept between contacts: the components of both entities are looked up
 * each time, and a missing one or equal factions end the call. A report whose first entity carries
 * no dealer does nothing, which is how the second report of the same contact usually drops out.
 */
#include "Engine/Collision/DamageListener.h"

#include "Engine/Components/CastDamageDealer.h"
#include "Engine/Components/DamageReceiver.h"
#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/InstantDamageDealer.h"
#include "Engine/Components/Shootable.h"
#include "Engine/Entities/Entity.h"
#include "stage/core/Object.h"

namespace Engine::Collision {

void DamageListener::OnCollisionEntered(Entities::Entity& entity, Entities::Entity& otherEntity,
                                        stage::Vector2 /*position*/, Manager::IEntityManager& /*manager*/) {
  const stage::Object& object = entity.GetObject();
  auto* instant = object.GetComponent<Components::InstantDamageDealer>();
  auto* cast = object.GetComponent<Components::CastDamageDealer>();
  const auto* faction = object.GetComponent<Components::FactionComponent>();
  const auto* shootable = object.GetComponent<Components::Shootable>();
  auto* receiver = otherEntity.GetObject().GetComponent<Components::DamageReceiver>();
  const auto* otherFaction = otherEntity.GetObject().GetComponent<Components::FactionComponent>();
  if (instant == nullptr && cast == nullptr) return;
  if (receiver == nullptr || faction == nullptr || otherFaction == nullptr || shootable == nullptr) return;
  if (faction->Faction() == otherFaction->Faction()) return;
  // An entity with both dealers uses the instant one, and the cast one is not told. The
  // static_cast gives both branches the common base type that the conditional needs.
  Components::DamageDealer& dealer = instant != nullptr ? static_cast<Components::DamageDealer&>(*instant) : *cast;
  dealer.AddReceiver(*receiver, shootable->GetDamage());
}

void DamageListener::OnCollisionExited(Entities::Entity& /*entity*/, Entities::Entity& /*otherEntity*/,
                                       Manager::IEntityManager& /*manager*/) {}

}  // namespace Engine::Collision
