/*
 * Passes a soldier's contacts with bases and rear areas on to its Soldiering component. Entry
 * reports an enemy base or any rear area. Exit reports an enemy base first and then splits on the
 * state: in Retreat only the soldier's own base matters, otherwise leaving a base starts a
 * summoner and clears the in-rear-area mark.
 */
#include "Engine/Collision/SoldierListener.h"

#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/Soldiering.h"
#include "Engine/Entities/Base.h"
#include "Engine/Entities/Entity.h"
#include "Engine/Entities/IMinionSummoner.h"
#include "Engine/Entities/RearArea.h"
#include "stage/core/Object.h"

namespace Engine::Collision {
namespace {

bool IsBase(const Entities::Entity& entity) { return dynamic_cast<const Entities::Base*>(&entity) != nullptr; }

bool IsRearArea(const Entities::Entity& entity) {
  return dynamic_cast<const Entities::RearArea*>(&entity) != nullptr;
}

// Both sides known and the same (same = true) or different (same = false).
bool SidesAre(const Entities::Entity& entity, const Entities::Entity& other, bool same) {
  const auto* mine = entity.GetObject().GetComponent<Components::FactionComponent>();
  const auto* theirs = other.GetObject().GetComponent<Components::FactionComponent>();
  // An unknown side answers false to both questions, so a base without a faction is neither an
  // enemy's nor the soldier's own. For that reason !SidesAre(a, b, true) is not the same as
  // SidesAre(a, b, false).
  if (mine == nullptr || theirs == nullptr) return false;
  return (mine->Faction() == theirs->Faction()) == same;
}

bool IsEnemyBase(const Entities::Entity& entity, const Entities::Entity& other) {
  return IsBase(other) && SidesAre(entity, other, false);
}

void LeaveRearArea(Entities::Entity& entity) {
  if (auto* faction = entity.GetObject().GetComponent<Components::FactionComponent>()) faction->SetInRearArea(false);
}

}  // namespace

void SoldierListener::OnCollisionEntered(Entities::Entity& entity, Entities::Entity& otherEntity,
                                         stage::Vector2 /*position*/, Manager::IEntityManager& /*manager*/) {
  auto* soldiering = entity.GetObject().GetComponent<Components::Soldiering>();
  if (soldiering == nullptr) return;
  if (IsEnemyBase(entity, otherEntity)) soldiering->ReachEnemyBase();
  if (IsRearArea(otherEntity)) {
    soldiering->ReachRearArea();
    soldiering->RetreatByPassTheBase();
  }
}

void SoldierListener::OnCollisionExited(Entities::Entity& entity, Entities::Entity& otherEntity,
                                        Manager::IEntityManager& /*manager*/) {
  auto* soldiering = entity.GetObject().GetComponent<Components::Soldiering>();
  if (soldiering == nullptr) return;
  if (IsEnemyBase(entity, otherEntity)) soldiering->LeaveEnemyBase();
  if (soldiering->State == Components::SoldierState::Retreat) {
    // Leaving its own base carries the retreat on. The return below keeps the in-rear-area mark as
    // it is for a soldier still in Retreat.
    if (IsBase(otherEntity) && SidesAre(entity, otherEntity, true)) soldiering->RetreatByPassTheBase();
    return;
  }
  if (IsBase(otherEntity)) {
    // Runs at each exit from a base of either side outside Retreat, so one summoner can get this
    // call more than once.
    if (auto* summoner = entity.GetObject().GetComponent<Entities::IMinionSummoner>()) summoner->StartToSpawn();
    LeaveRearArea(entity);
  }
  if (IsRearArea(otherEntity)) LeaveRearArea(entity);
}

}  // namespace Engine::Collision
