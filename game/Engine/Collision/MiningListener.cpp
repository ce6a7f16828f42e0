/*
 * Moves a miner between work states from its contacts. Read sorts the other entity into base,
 * enemy base, rear area or mine. The entry handler first applies the reactions that hold in any
 * state, then switches on the state they leave behind; the exit handler reports leaving and gives
 * the miner another chance at a mine. Both pass over an entity without Mining.
 */
#include "Engine/Collision/MiningListener.h"

#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/Mining.h"
#include "Engine/Components/Move.h"
#include "Engine/Entities/Base.h"
#include "Engine/Entities/Mine.h"
#include "Engine/Entities/RearArea.h"
#include "stage/core/Object.h"

namespace Engine::Collision {

namespace {

using Components::MiningState;

struct Touch {
  bool base = false;
  bool enemyBase = false;
  bool rearArea = false;
  Entities::Mine* mine = nullptr;
};

Touch Read(const Entities::Entity& entity, Entities::Entity& other) {
  Touch touch;
  touch.base = dynamic_cast<const Entities::Base*>(&other) != nullptr;
  touch.rearArea = dynamic_cast<const Entities::RearArea*>(&other) != nullptr;
  touch.mine = dynamic_cast<Entities::Mine*>(&other);
  if (touch.base) {
    const auto* mine = entity.GetObject().GetComponent<Components::FactionComponent>();
    const auto* theirs = other.GetObject().GetComponent<Components::FactionComponent>();
    // Set only together with base. If either faction is missing it stays false, so the any-state
    // enemy reactions do not fire.
    touch.enemyBase = mine != nullptr && theirs != nullptr && mine->Faction() != theirs->Faction();
  }
  return touch;
}

void LeaveTheRear(Components::Mining& mining) {
  mining.StopAllTask();
  mining.StopAnimation();
  mining.RetreatByPassTheBase();
}

void ClearInRearArea(const Entities::Entity& entity) {
  if (auto* faction = entity.GetObject().GetComponent<Components::FactionComponent>()) faction->SetInRearArea(false);
}

}  // namespace

void MiningListener::OnCollisionEntered(Entities::Entity& entity, Entities::Entity& otherEntity,
                                        stage::Vector2 /*position*/, Manager::IEntityManager& /*manager*/) {
  auto* mining = entity.GetObject().GetComponent<Components::Mining>();
  if (mining == nullptr) return;
  const Touch touch = Read(entity, otherEntity);
  if (touch.enemyBase) mining->ReachEnemyBase();
  if (touch.rearArea) LeaveTheRear(*mining);
  // The state is read after the first reactions on purpose: they may have changed it.
  switch (mining->State()) {
    case MiningState::Retreat:
      // Either side's base counts in this state and while bringing gold back, since touch.base
      // does not compare factions.
      if (touch.base) {
        mining->FoundBase();
        mining->RetreatByPassTheBase();
      }
      if (touch.rearArea) LeaveTheRear(*mining);
      break;
    case MiningState::BringGoldBack:
      if (touch.base) mining->FoundBase();
      break;
    case MiningState::LookForMine:
      // Touching a mine is not enough: the mine must also accept this miner as its first. One that
      // is turned down here is checked again by IsHadChoiceBy when the contact ends.
      if (touch.mine != nullptr && touch.mine->IsTheFirstMiner(entity)) mining->FoundMine();
      if (touch.enemyBase) {
        if (auto* move = entity.GetObject().GetComponent<Components::Move>()) move->StopMoving();
      }
      break;
    // Here a base or rear area only clears the in-rear-area mark; the three states above leave
    // that mark alone in this handler.
    default:
      if (touch.base || touch.rearArea) ClearInRearArea(entity);
      break;
  }
}

void MiningListener::OnCollisionExited(Entities::Entity& entity, Entities::Entity& otherEntity,
                                       Manager::IEntityManager& /*manager*/) {
  auto* mining = entity.GetObject().GetComponent<Components::Mining>();
  if (mining == nullptr) return;
  const Touch touch = Read(entity, otherEntity);
  if (touch.enemyBase) mining->LeaveEnemyBase();
  // A retreating miner keeps its in-rear-area mark on leaving an area. The state is read after
  // LeaveEnemyBase, so a change made there already counts.
  if (mining->State() == MiningState::Retreat) return;
  if (touch.base || touch.rearArea) ClearInRearArea(entity);
  if (mining->State() == MiningState::LookForMine && touch.mine != nullptr && touch.mine->IsHadChoiceBy(entity)) {
    mining->FoundMine();
  }
}

}  // namespace Engine::Collision
