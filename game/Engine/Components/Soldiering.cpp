/*
 * Turns the army's orders, asked tick after tick by a behaviour tree, into the walks, facing and
 * animations of one soldier. State is the shared result: tasks write it, and the push-up timer,
 * the delayed re-advance and the tree's questions read it. A walk to the defence position outlasts
 * the call that ordered it, so its tree task is kept in a handle and succeeds on arrival, on an
 * early stop or when the place is already reached. At the enemy base a flag makes Attack send the
 * soldier home and start a delay, after which it advances again if the order still stands.
 */
#include "Engine/Components/Soldiering.h"

#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/Move.h"
#include "Engine/Components/Updater.h"
#include "Engine/Entities/IMinionSummoner.h"
#include "Engine/Entities/Soldier.h"
#include "Engine/Manager/IEntityManager.h"
#include "stage/base/Log.h"
#include "stage/base/Random.h"
#include "stage/behavior/BehaviorTree.h"
#include "stage/behavior/TreeTask.h"
#include "stage/behavior/TreeTaskRegistry.h"
#include "stage/core/Object.h"
#include "stage/core/Transform.h"
#include "stage/tween/Tweens.h"

namespace Engine::Components {

void Soldiering::OnCreate() {
  // A null here is not final: Faction() looks again on use.
  faction_ = GetObject().GetComponent<FactionComponent>();
  timeForPushUp_ = static_cast<float>(stage::Random::Shared().Range(kFirstPushUpMin, kFirstPushUpMax));
  timeForPushUpProgress_ = 0.0F;
  // Without an Updater no push-up ever plays, since nothing else calls RandomPushUp.
  if (auto* updater = GetObject().GetComponent<Updater>()) {
    updater->OnUpdate([this](float deltaSeconds) { RandomPushUp(deltaSeconds); });
  }
}

Entities::Soldier* Soldiering::Me() {
  // The soldier may be added to the object after this component.
  if (me_ == nullptr) me_ = GetObject().GetComponent<Entities::Soldier>();
  return me_;
}

Move* Soldiering::move() {
  if (move_ == nullptr) move_ = GetObject().GetComponent<Move>();
  return move_;
}

FactionComponent* Soldiering::Faction() {
  if (faction_ == nullptr) faction_ = GetObject().GetComponent<FactionComponent>();
  return faction_;
}

// The wait must pass in one unbroken stretch of standing in Defense. With a wait of 7 seconds, a
// soldier that stands for 6 and then takes a step starts again from zero, with the same 7 to wait;
// a new wait is drawn only after a push-up.
void Soldiering::RandomPushUp(float deltaSeconds) {
  Entities::Soldier* soldier = Me();
  if (State != SoldierState::Defense || soldier == nullptr || !soldier->IsStanding()) {
    timeForPushUpProgress_ = 0.0F;
    return;
  }
  timeForPushUpProgress_ += deltaSeconds;
  if (timeForPushUpProgress_ < timeForPushUp_) return;
  timeForPushUpProgress_ = 0.0F;
  timeForPushUp_ = static_cast<float>(stage::Random::Shared().Range(kNextPushUpMin, kNextPushUpMax));
  soldier->AnimationPushUp();
}

void Soldiering::Idle() {
  if (Entities::Soldier* soldier = Me()) soldier->AnimationIdle();
}

void Soldiering::MoveToDefensePosition(stage::TreeTask& task) {
  // Refreshed on every run, so that whichever path ends the walk completes the task now running.
  MoveToDefenseTask = task.Handle();
  // The walk is ordered once per run: the arrival callback takes it from there.
  bool& ordered = task.Data<bool>();
  if (task.IsStarting()) ordered = false;
  if (ordered) return;
  const auto* summoner = GetObject().GetComponent<Entities::IMinionSummoner>();
  // Leaving before the order is marked as given makes the next run ask again, so the walk starts
  // once the summoning is over.
  if (summoner != nullptr && summoner->IsSpawning()) return;
  Entities::Soldier* soldier = Me();
  Move* mover = move();
  if (soldier == nullptr || mover == nullptr) return;
  ordered = true;
  State = SoldierState::Defense;
  if (FactionComponent* faction = Faction()) faction->SetInRearArea(false);
  if (IsAtDefensePosition()) {
    // The tree asks again and again while the soldier holds its place: it stays put (and its
    // idle or push-up plays on) instead of walking off and back every tick.
    if (mover->CheckIsMoving()) {
      mover->StopMoving();
      soldier->AnimationIdle();
    }
    mover->FaceToEnemy();
    CompleteDefenseTask();
    return;
  }
  soldier->AnimationMove();
  mover->MoveToDestination(soldier->DefensePosition, [this] { StopForDefense(); }, 1.0F);
}

// Compares squared distances in x and y and ignores z. An offset of 0.15 and 0.1 gives 0.0325,
// below 0.04, and counts as reached; 0.2 and 0.1 gives 0.05 and does not. Without a Soldier there
// is no place to go to, which also counts as reached.
bool Soldiering::IsAtDefensePosition() {
  const Entities::Soldier* soldier = Me();
  if (soldier == nullptr) return true;
  const stage::Vector3 here = GetTransform().LocalPosition();
  const float dx = here.x - soldier->DefensePosition.x;
  const float dy = here.y - soldier->DefensePosition.y;
  return dx * dx + dy * dy < kDefenseReachedSquared;
}

void Soldiering::CompleteDefenseTask() {
  MoveToDefenseTask.Succeed();
  // The handle is dropped after the success, so a later stop no longer refers to a finished run.
  MoveToDefenseTask.Reset();
}

void Soldiering::StopForDefense() {
  Entities::Soldier* soldier = Me();
  if (Move* mover = move()) {
    mover->StopMoving();
    mover->FaceToEnemy();
  }
  if (soldier != nullptr) soldier->AnimationIdle();
  // DefensePosition may have changed during the walk, in which case a second walk starts here. The
  // tree task still succeeds at once and does not wait for that second arrival.
  MoveToNewDestinationPosition();
  CompleteDefenseTask();
}

void Soldiering::MoveToNewDestinationPosition() {
  Entities::Soldier* soldier = Me();
  Move* mover = move();
  // Being within reach of the position ends the chain of StopForDefense and this method, which
  // otherwise order each other's next step.
  if (soldier == nullptr || mover == nullptr || soldier->IsSpecial() || IsAtDefensePosition()) return;
  soldier->AnimationMove();
  mover->MoveToDestination(soldier->DefensePosition, [this] { StopForDefense(); }, 1.0F);
}

// Gives up the walk where the soldier stands, yet the pending task ends as a success, just as on
// arrival.
void Soldiering::StopMovingToDefense() {
  if (Move* mover = move()) mover->StopMoving();
  if (Entities::Soldier* soldier = Me()) soldier->AnimationIdle();
  CompleteDefenseTask();
}

// A Beaten soldier only goes back to Idle here; its tasks were already stopped when the knock-back
// began. The result is true on both paths.
bool Soldiering::StopCurrentAction() {
  if (State == SoldierState::Beaten) {
    State = SoldierState::Idle;
    return true;
  }
  if (Entities::Soldier* soldier = Me()) soldier->StopAllTask();
  CompleteDefenseTask();
  return true;
}

void Soldiering::Retreat() {
  FactionComponent* faction = Faction();
  // Read before anything is stopped. A soldier without a faction counts as not yet home and walks;
  // one already in the rear area just takes the Retreat state.
  const bool walkHome = faction == nullptr || !faction->InRearArea();
  Entities::Soldier* soldier = Me();
  // The fight stops first: stopping it idles the soldier, which must not undo the retreat.
  if (walkHome && soldier != nullptr) soldier->StopFightingImmediately();
  State = SoldierState::Retreat;
  if (!walkHome) return;
  if (soldier != nullptr) soldier->AnimationMove();
  if (Move* mover = move()) mover->MoveBackHome();
}

// State is written before the early returns, because the delayed re-advance does nothing unless it
// finds Attack. The result is false during the delay and on the call that turns the soldier home,
// while a missing Soldier or Move otherwise gives true.
bool Soldiering::Attack() {
  State = SoldierState::Attack;
  if (FactionComponent* faction = Faction()) faction->SetInEnemyArea(false);
  Entities::Soldier* soldier = Me();
  Move* mover = move();
  // Turned back at the enemy base, it keeps walking home until its re-advance: asked again on
  // every tick, it would otherwise turn round as soon as it left the base.
  if (readvance_.IsActive()) return false;
  if (IsReachEnemyBase) {
    if (soldier != nullptr) soldier->AnimationMove();
    if (mover != nullptr) mover->MoveBackHome();
    TakeMiddleLine();
    ScheduleReadvance();
    return false;
  }
  if (soldier == nullptr || mover == nullptr) return true;
  if (soldier->IsStrike()) {
    soldier->AnimationRunning();
  } else {
    soldier->AnimationMove();
  }
  // The lane is drawn once and kept for the whole attack; a new draw on every tick would make the
  // soldier weave between heights.
  if (!isHadY_ && !soldier->IsPvP() && soldier->IsAttackRandomY) {
    attackY_ = stage::Random::Shared().Range(0.0F, kMaxAttackY);
    isHadY_ = true;
  }
  Advance(*mover);
  return true;
}

void Soldiering::Advance(Move& mover) const {
  if (isHadY_) {
    mover.MoveToEnemy(attackY_);
  } else {
    mover.MoveToEnemy();
  }
}

void Soldiering::TakeMiddleLine() {
  // A lane far from the statue's can run into the base zone out of the statue's reach, so that
  // the soldier would turn back there for ever: it comes again on the field's middle line.
  const Entities::Soldier* soldier = Me();
  const Manager::IEntityManager* world = EntityManager();
  const stage::Transform* centre = world != nullptr ? world->CenterPoint() : nullptr;
  if (soldier == nullptr || soldier->IsPvP() || centre == nullptr) return;
  attackY_ = centre->LocalPosition().y;
  // Marking the lane as chosen also keeps Attack from replacing it with a random one.
  isHadY_ = true;
}

void Soldiering::ScheduleReadvance() {
  readvance_ = stage::DelayedCall(
                   kReadvanceSeconds,
                   [this] {
                     // The order may have changed or the soldier died during the delay, so both
                     // are checked when it ends, not when it starts.
                     if (State != SoldierState::Attack || !IsAlive()) return;
                     if (Move* mover = move()) Advance(*mover);
                   },
                   false)
                   .SetLink(GetObject().UseLife());
}

// Asking has a side effect: the attack lane is forgotten whatever the answer, so the next attack
// may draw another. IsRetreat does the same, IsAttack does not.
bool Soldiering::IsDefense() {
  isHadY_ = false;
  return State == SoldierState::Defense;
}

bool Soldiering::IsRetreat() {
  isHadY_ = false;
  return State == SoldierState::Retreat;
}

bool Soldiering::IsAttack() const {
  // Asked on every tick of every attacker: only worth reading while debugging.
  stage::Log::Debug("IsAttack");
  return State == SoldierState::Attack;
}

// Only halts the soldier and raises the flag; the walk home is ordered by the next Attack that
// finds no re-advance pending.
void Soldiering::ReachEnemyBase() {
  IsReachEnemyBase = true;
  if (Entities::Soldier* soldier = Me()) {
    soldier->StopAllTask();
    soldier->AnimationIdle();
  }
  if (Move* mover = move()) {
    mover->StopMoving();
    mover->FaceToHome();
  }
}

void Soldiering::ReachRearArea() {
  if (Move* mover = move()) mover->StopMoving();
  if (Entities::Soldier* soldier = Me()) soldier->StopAnimation();
}

void Soldiering::RetreatByPassTheBase() {
  FactionComponent* faction = Faction();
  // This mark is what makes later Retreat calls skip the walk home.
  if (faction != nullptr) faction->SetInRearArea(true);
  Manager::IEntityManager* world = EntityManager();
  if (world == nullptr || !world->LevelCallback().ByPassTheBaseWhenRetreat || Entity() == nullptr) return;
  const Entities::FactionType side = faction != nullptr ? faction->Faction() : Entities::FactionType::Unknown;
  world->LevelCallback().ByPassTheBaseWhenRetreat(*Entity(), side);
}

void Soldiering::LeavingRearArea() {
  if (FactionComponent* faction = Faction()) faction->SetInRearArea(false);
}

void Soldiering::BeBeaten() {
  StopAllTask();
  // Written last, because stopping a soldier that is already Beaten sets it to Idle.
  State = SoldierState::Beaten;
}

void Soldiering::EndBeaten() {
  // Any other state was written after the knock-back began and must survive its end.
  if (State == SoldierState::Beaten) State = SoldierState::Idle;
}

void Soldiering::RegisterTasks(stage::TreeTaskRegistry& registry) {
  const auto describe = [this](stage::TreeTask& task) {
    // The text is built only while the tree is being inspected, which spares each tick the string
    // work.
    if (stage::BehaviorTree::Inspecting()) task.SetDebugInfo("State = " + SoldierStateNames().Name(State));
  };
  registry.Add("Idle", [this, describe](stage::TreeTask& task) {
    Idle();
    describe(task);
    task.Succeed();
  });
  registry.Add("MoveToDefensePosition", [this](stage::TreeTask& task) { MoveToDefensePosition(task); });
  registry.Add("StopMovingToDefense", [this] { StopMovingToDefense(); });
  registry.Add("StopCurrentAction", [this] { return StopCurrentAction(); });
  registry.Add("Retreat", [this] { Retreat(); });
  registry.Add("Attack", [this] { return Attack(); });
  registry.Add("IsDefense", [this, describe](stage::TreeTask& task) {
    describe(task);
    task.Complete(IsDefense());
  });
  registry.Add("IsRetreat", [this, describe](stage::TreeTask& task) {
    describe(task);
    task.Complete(IsRetreat());
  });
  registry.Add("IsAttack", [this, describe](stage::TreeTask& task) {
    describe(task);
    task.Complete(IsAttack());
  });
}

}  // namespace Engine::Components
