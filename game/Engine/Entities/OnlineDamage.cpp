/*
 * Routes a unit's damage to the `local` callback, either straight away or by way of the online
 * peer. Wire must run before the unit is hit, and SendDie follows its death.
 */
#include "Engine/Entities/OnlineDamage.h"

#include "Engine/Components/DamageReceiver.h"
#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/IEntityPvp.h"
#include "Engine/Entities/Entity.h"
#include "stage/core/Object.h"

namespace Engine::Entities::OnlineDamage {

void Wire(Entity& unit, Components::DamageReceiver& receiver, bool online, std::function<void(float amount)> local) {
  if (!online) {
    receiver.SetOnTakeDamage([local = std::move(local)](Entity& /*dealer*/, float amount) { local(amount); });
    return;
  }
  // Copied here, because the next callback moves `local` away; the two cannot change places.
  receiver.SetOnTakeDamageFromServer(local);
  receiver.SetOnTakeDamage([&unit, local = std::move(local)](Entity& /*dealer*/, float amount) {
    // The blow is announced whichever side the unit is on, but applied here only to the Enemy
    // side.
    if (auto* link = Components::IEntityPvp::Of(unit.GetObject())) link->SendTakeDame(amount);
    const auto* faction = unit.GetObject().GetComponent<Components::FactionComponent>();
    if (faction != nullptr && faction->Faction() == FactionType::Enemy) local(amount);
  });
}

void SendDie(const Entity& unit, bool online) {
  if (!online) return;
  if (auto* link = Components::IEntityPvp::Of(unit.GetObject())) link->SendDie();
}

}  // namespace Engine::Entities::OnlineDamage
