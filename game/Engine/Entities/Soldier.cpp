/*
 * Moves a fighting unit through a shared state: Prepair while it approaches, Fight while its
 * weapon shoots, Idle when it stops. The search picks the target, the approach task stays open
 * until arrival, a collision or a stop closes it, and Fight then starts the weapon. Stopping takes
 * two steps: a flag is raised, and OnAfterShoot acts on it. Init has to come first, because it
 * caches the components and connects the callbacks behind these changes. Online, Shoot and
 * PlayLocal do nothing for a unit of the other side.
 */
#include "Engine/Entities/Soldier.h"

#include <algorithm>
#include <string>

#include "Engine/Behavior/CommonBehavior.h"
#include "Engine/Components/BeatenComponent.h"
#include "Engine/Components/DamageDealer.h"
#include "Engine/Components/DamageReceiver.h"
#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/Health.h"
#include "Engine/Components/IEntityPvp.h"
#include "Engine/Components/Move.h"
#include "Engine/Components/Shootable.h"
#include "Engine/Components/SkeletonAnimation.h"
#include "Engine/Components/Soldiering.h"
#include "Engine/Components/Updater.h"
#include "Engine/Entities/OnlineDamage.h"
#include "Engine/Entities/Statue.h"
#include "Engine/Manager/IEntityManager.h"
#include "Engine/Manager/IFactionManager.h"
#include "Engine/Manager/IFightManager.h"
#include "Engine/Manager/IOnlineBattle.h"
#include "Varnhold/Manager/Config/ConfigManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/behavior/BehaviorTree.h"
#include "stage/behavior/TreeTask.h"
#include "stage/behavior/TreeTaskRegistry.h"
#include "stage/core/Object.h"
#include "stage/core/Transform.h"

namespace Engine::Entities {

using Components::ActionAnimation;
using Components::SoldierState;

namespace {

float SquaredDistance(stage::Vector3 a, stage::Vector3 b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  return dx * dx + dy * dy;
}

}  // namespace

void Soldier::OnCreate() {
  if (auto* updater = GetObject().GetComponent<Components::Updater>()) {
    updater->OnBegin([this] { Init(); });
    updater->OnUpdate([this](float deltaSeconds) { OnUpdate(deltaSeconds); });
  }
  // Set before Init runs, which passes it on to the damage wiring.
  isPvp_ = Manager::IOnlineBattle::Current() != nullptr;
}

// Runs at the start of each use. The components are cached first, because the callbacks and the
// weapon set-up below read them.
void Soldier::Init() {
  stage::Object& object = GetObject();
  faction_ = object.GetComponent<Components::FactionComponent>();
  soldiering_ = object.GetComponent<Components::Soldiering>();
  skeletonAnimation_ = object.GetComponent<Components::SkeletonAnimation>();
  shootable_ = object.GetComponent<Components::Shootable>();
  health_ = object.GetComponent<Components::Health>();
  move_ = object.GetComponent<Components::Move>();
  dealer_ = object.GetComponent<Components::DamageDealer>();
  // Read here rather than at the first frame: the tree may tick before that frame.
  Manager::IOnlineBattle* online = Manager::IOnlineBattle::Current();
  playerId_ = online != nullptr ? online->playerId() : PLAYER1;
  GetBehaviourConfig();

  if (dealer_ != nullptr) {
    dealer_->SetOnStartFight([this](Entity& enemyHit) { StartToFightByCollision(enemyHit); });
    dealer_->SetOnStopFight([this] { StopAllTask(); });
  }
  receiver_ = object.GetComponent<Components::DamageReceiver>();
  if (receiver_ != nullptr) {
    Components::Health* health = health_;
    // Captures the pointer by value; a unit without Health takes the call and loses nothing.
    const auto localDamage = [health](float amount) {
      if (health != nullptr) health->TakeDamage(amount);
    };
    OnlineDamage::Wire(*this, *receiver_, isPvp_, localDamage);
    receiver_->SetOnGiveHealth([health](Entity& /*dealer*/, float amount) {
      if (health != nullptr) health->GiveHealth(amount);
    });
  }
  if (health_ != nullptr) {
    health_->SetOnIncapacitated([this] {
      KillMe();
      OnlineDamage::SendDie(*this, isPvp_);
    });
  }

  // Needs the cached Shootable, which the unit classes fill with their weapon here; the weapon is
  // therefore read only afterwards.
  SetupWeapon();
  Strategy::Weapon::IWeapon* weapon = shootable_ != nullptr ? shootable_->Weapon() : nullptr;
  if (weapon == nullptr) return;
  // A pooled soldier joins a world again with each use: one relay at a time.
  weaponShootBegan_ = weapon->EventShootBegan.Connect([this] { EventShootBegan.Raise(); }, Life());
}

void Soldier::OnUpdate(float /*deltaSeconds*/) {}

void Soldier::GetBehaviourConfig() {
  using Varnhold::Manager::ConfigManager;
  using Varnhold::Manager::ServiceLocator;
  // Cleared ahead of the early return, so a reused unit does not carry over the wish to change its
  // target. Without the config service the three switches keep their values.
  isChangeTarget_ = false;
  if (!ServiceLocator::HasService<ConfigManager>()) return;
  auto& config = ServiceLocator::Resolve<ConfigManager>();
  IsCombo = config.GetIntFromKeyConfig("behavior_config_v2", "swordman_combo") == 1;
  IsBeatenThrown = config.GetIntFromKeyConfig("behavior_config_v2", "beaten_thrown") == 1;
  IsAttackRandomY = config.GetIntFromKeyConfig("behavior_config_v2", "attack_random_y") == 1;
}

Components::Move* Soldier::Move() {
  if (move_ == nullptr) move_ = GetObject().GetComponent<Components::Move>();
  return move_;
}

bool Soldier::HasLiveEnemy() const {
  const Entity* enemy = Enemy();
  return enemy != nullptr && enemy->IsAlive();
}

bool Soldier::IsAlly() const { return faction_ != nullptr && faction_->Faction() == FactionType::Ally; }

bool Soldier::CanUpdate() const { return !isPvp_ || IsAlly(); }

SoldierState Soldier::StateOrIdle() const { return soldiering_ != nullptr ? soldiering_->State : SoldierState::Idle; }

void Soldier::SetState(SoldierState state) {
  if (soldiering_ != nullptr) soldiering_->State = state;
}

bool Soldier::IsFight() const { return StateOrIdle() == SoldierState::Fight; }

bool Soldier::IsPrepair() const { return StateOrIdle() == SoldierState::Prepair; }

bool Soldier::IsBeaten() const { return StateOrIdle() == SoldierState::Beaten; }

bool Soldier::IsInEnemyArea() {
  const Manager::IEntityManager* world = EntityManager();
  const stage::Transform* centre = world != nullptr ? world->CenterPoint() : nullptr;
  // Without a centre point or a faction there is nothing to compare, so the stored answer is
  // given, or false when there is no faction.
  if (centre == nullptr || faction_ == nullptr) return faction_ != nullptr && faction_->InEnemyArea();
  const float x = GetTransform().LocalPosition().x;
  const float c = centre->LocalPosition().x;
  // True for a unit whose enemies lie to the right. With the centre at 0, an offline ally at x 5
  // is in the enemy area, at -5 it is not, and at 3 it keeps its last answer, which stops flicker
  // around the centre.
  const bool localLeft = IsAlly() && playerId_ == PLAYER1;
  if (x >= c + kEnemyAreaBand) {
    faction_->SetInEnemyArea(localLeft);
  } else if (x <= c - kEnemyAreaBand) {
    faction_->SetInEnemyArea(!localLeft);
  }
  return faction_->InEnemyArea();
}

bool Soldier::FindNearestEnemy() {
  if (IsBehindBase()) return false;
  const Manager::IEntityManager* world = EntityManager();
  if (world == nullptr || dealer_ == nullptr) return false;
  const Manager::IFactionManager* enemies = IsAlly() ? world->EnemyManager() : world->AllyManager();
  if (enemies == nullptr) return false;
  const auto [count, entity] = enemies->GetNearestEnemyInRange(GetTransform().LocalPosition(), dealer_->Range());
  // A search that finds nobody also clears the old target, whereas the early returns above leave
  // it in place.
  enemy_ = entity;
  if (entity == nullptr) return false;
  // A statue is a poor target while others stand near: the next attack looks again.
  isChangeTarget_ = dynamic_cast<const Statue*>(entity) != nullptr && count > 1;
  if (soldiering_ != nullptr) soldiering_->ResetHadY();
  return true;
}

// Fight relies on this check: after it, the target and the dealer are used without a null test.
bool Soldier::CanFight() const {
  const Entity* enemy = Enemy();
  return enemy != nullptr && enemy->IsAlive() && !enemy->IsBehindBase() && dealer_ != nullptr && IsAlive();
}

void Soldier::PrepareToFight(stage::TreeTask& task) {
  SetState(SoldierState::Prepair);
  if (!CanFight()) {
    task.Fail();
    return;
  }
  MoveToEnemyForFight(task, kMeleeEngageDistance);
}

void Soldier::MoveToEnemyForFight(stage::TreeTask& task, float minDistance) {
  SetState(SoldierState::Prepair);
  Entity* enemy = Enemy();
  if (enemy == nullptr) {
    task.Fail();
    return;
  }
  // Both sides are squared. With the melee value of 2, offsets of 1 and 1 give 2 and start the
  // fight at once, while 1.5 and 0 give 2.25 and the unit walks.
  if (SquaredDistanceToEnemy() <= minDistance) {
    StartToFight();
    // Completed directly, because this task has not been stored in prepareFightTask_ and
    // StartToFight cannot reach it.
    task.Succeed();
    return;
  }
  const auto* common = GetObject().GetComponent<Behavior::CommonBehavior>();
  if (IsStrike() && common != nullptr && common->GetAttackCommand()) {
    AnimationRunning();
  } else {
    AnimationMoveSlowly();
  }
  if (Components::Move* mover = Move()) {
    // The destination is where the target stands now; the path is not corrected here if it walks
    // on.
    mover->MoveToDestination(enemy->GetTransform().LocalPosition(), [this] { StartToFightByMoveToDestination(); },
                             1.0F);
  }
  const Manager::IEntityManager* world = EntityManager();
  auto* enemyReceiver = enemy->GetObject().GetComponent<Components::DamageReceiver>();
  if (world != nullptr && world->PrepairManager() != nullptr && enemyReceiver != nullptr && dealer_ != nullptr) {
    world->PrepairManager()->AddNewMatch(*enemyReceiver, *dealer_);
  }
  // Returns with the task still running. The handle lets a later arrival, collision or stop
  // complete it through CompletePrepareFight.
  prepareFightTask_ = task.Handle();
}

void Soldier::StartToFightByMoveToDestination() {
  // The arrival may come after the unit was stopped or knocked back; only one still approaching
  // begins to fight.
  if (IsPrepair()) StartToFight();
}

void Soldier::StartToFightByCollision(Entity& enemyHit) {
  if (!IsPrepair()) return;
  // A unit without a target does not take a statue just because it bumped into it.
  if (Enemy() == nullptr && dynamic_cast<const Statue*>(&enemyHit) != nullptr) return;
  // Must come before the target changes, since the match is looked up by the current target.
  RemovePrepairMatch();
  enemy_ = &enemyHit;
  StartToFight();
}

float Soldier::SquaredDistanceToEnemy() const {
  const Entity* enemy = Enemy();
  if (enemy == nullptr) return 0.0F;
  return SquaredDistance(enemy->GetTransform().LocalPosition(), GetTransform().LocalPosition());
}

void Soldier::RemovePrepairMatch() {
  const Entity* enemy = Enemy();
  const Manager::IEntityManager* world = EntityManager();
  if (enemy == nullptr || world == nullptr || world->PrepairManager() == nullptr || dealer_ == nullptr) return;
  if (auto* enemyReceiver = enemy->GetObject().GetComponent<Components::DamageReceiver>()) {
    world->PrepairManager()->RemoveMatch(*enemyReceiver, *dealer_);
  }
}

// Ends the approach in either case: facing the target in the Fight state when it lives, or in Idle
// when it died on the way.
void Soldier::StartToFight() {
  Components::Move* mover = Move();
  if (HasLiveEnemy()) {
    // Never less than the engage distance: a squared distance of 1.25 is stored as 2, one of 9
    // stays 9.
    if (dealer_ != nullptr) dealer_->SetDistanceFromDealer(std::max(kMeleeEngageDistance, SquaredDistanceToEnemy()));
    RemovePrepairMatch();
    SetState(SoldierState::Fight);
    if (mover != nullptr) mover->FaceToPoint(Enemy()->GetTransform().LocalPosition());
  } else {
    SetState(SoldierState::Idle);
    AnimationIdle();
    if (mover != nullptr) mover->FaceToEnemy();
  }
  // Reports success even when the target is gone; Fight checks the target again for itself.
  CompletePrepareFight(true);
  if (mover != nullptr) mover->StopMoving();
  AnimationIdle();
}

void Soldier::CompletePrepareFight(bool success) {
  // A run the tree has aborted meanwhile is over already: completing it does nothing.
  if (success) {
    prepareFightTask_.Succeed();
  } else {
    prepareFightTask_.Fail();
  }
  // Dropping the handle keeps a later stop from touching a task that has already ended.
  prepareFightTask_.Reset();
}

void Soldier::Fight(stage::TreeTask& task) {
  if (!CanFight()) {
    SetState(SoldierState::Idle);
    task.Fail();
    return;
  }
  SetState(SoldierState::Fight);
  const Manager::IEntityManager* world = EntityManager();
  auto* enemyReceiver = Enemy()->GetObject().GetComponent<Components::DamageReceiver>();
  if (world != nullptr && world->FightManager() != nullptr && enemyReceiver != nullptr) {
    world->FightManager()->AddNewMatch(*enemyReceiver, *dealer_);
  }
  Shoot();
  // Succeeds as soon as the weapon has been started and does not wait for a blow to land; the
  // Fight state tells that the attack goes on.
  task.Succeed();
}

void Soldier::Shoot() {
  // Online, a unit of the other side does not shoot here; its attacks are replayed through
  // FightFromInformation.
  if (!CanUpdate() || shootable_ == nullptr || shootable_->Weapon() == nullptr) return;
  shootable_->Weapon()->BeginShoot(Enemy());
}

// Only raises the flag, so that the attack under way can play to its end before OnAfterShoot stops
// the weapon.
void Soldier::StopFighting() { WillStopFighting = true; }

void Soldier::OnAfterShoot() {
  // Offline, a unit hitting a statue with others near stops after one attack, which gives the
  // search a chance to find a better target.
  if (!isPvp_ && isChangeTarget_) StopFighting();
  if (!WillStopFighting) return;
  // Lowered before the work is done, so one request is served once.
  WillStopFighting = false;
  CompletePrepareFight(false);
  if (shootable_ != nullptr && shootable_->Weapon() != nullptr) shootable_->Weapon()->EndShoot();
  if (HasLiveEnemy()) {
    // The match has to go first: once enemy_ is null, it can no longer be found.
    RemovePrepairMatch();
    enemy_ = nullptr;
  }
  // A beaten unit stays beaten; writing Idle here would cut its knock-back state short.
  if (!IsBeaten()) SetState(SoldierState::Idle);
}

void Soldier::StopFightingImmediately() {
  StopFighting();
  // Serves the flag just raised instead of waiting for the end of an attack animation.
  OnAfterShoot();
  // Only the side driven on this device announces its stop, so the peer's units do not send it
  // back.
  if (!isPvp_ || !IsAlly()) return;
  if (auto* link = Components::IEntityPvp::Of(GetObject())) link->SendStopFighting();
}

void Soldier::SendAnimation(ActionAnimation animation) {
  if (!isPvp_) return;
  if (auto* link = Components::IEntityPvp::Of(GetObject())) link->SendAnimation(animation);
}

void Soldier::SendFightInformation(const Entity& enemy, ActionAnimation animation) {
  if (!isPvp_ || !IsAlly()) return;
  Components::IEntityPvp::SendFight(GetObject(), enemy.GetObject(), animation);
}

void Soldier::StopAllTask() {
  StopFightingImmediately();
  CompletePrepareFight(false);
}

void Soldier::MoveToDefensePosition(stage::Vector3 position) {
  DefensePosition = position;
  // A unit in the Attack state keeps it and just remembers the new place; in other states, Fight
  // included, it turns to Idle.
  if (StateOrIdle() != SoldierState::Attack) SetState(SoldierState::Idle);
}

void Soldier::ThrowMe(stage::Vector3 fromWhom) {
  auto* beaten = GetObject().GetComponent<Components::BeatenComponent>();
  if (beaten == nullptr) return;
  stage::Vector3 target = GetTransform().LocalPosition();
  // Away from the attacker: a unit at x 5 hit from x 8 lands at 2, and one hit from x 1 lands at
  // 8. An attacker at the same x throws it to the right.
  target.x += fromWhom.x > target.x ? -kThrowDistance : kThrowDistance;
  beaten->Thrown(target, nullptr);
  if (soldiering_ != nullptr) soldiering_->ResetHadY();
}

void Soldier::ThrowEnemy() {
  if (isPvp_ || !IsBeatenThrown || !HasLiveEnemy()) return;
  // Miners and buildings stand their ground.
  if (auto* soldier = dynamic_cast<Soldier*>(Enemy())) soldier->ThrowMe(GetTransform().LocalPosition());
}

bool Soldier::IsStanding() {
  const Components::Move* mover = Move();
  return mover != nullptr && mover->IsStanding();
}

bool Soldier::PlayLocal(ActionAnimation action, bool loop) {
  // False for a unit of the other side, so callers that send only on true do not echo the peer's
  // own animations back.
  if (!CanUpdate() || skeletonAnimation_ == nullptr) return false;
  return skeletonAnimation_->SetAnimation(action, loop);
}

void Soldier::AnimationIdle() {
  if (PlayLocal(ActionAnimation::Idle, true)) SendAnimation(ActionAnimation::Idle);
}

void Soldier::AnimationPushUp() { AnimationRelax(); }

void Soldier::AnimationRelax() {
  if (!CanUpdate() || skeletonAnimation_ == nullptr || !skeletonAnimation_->HadAnimation(ActionAnimation::Relax)) {
    return;
  }
  // Played once and followed by idle, so the unit does not stay in the last frame.
  skeletonAnimation_->SetAnimation(ActionAnimation::Relax, false, [this] { AnimationIdle(); });
}

// Falls back from Victory to a looped Relax and then to idle. The first two skip the CanUpdate
// test, so the units of both sides can celebrate on each device.
void Soldier::AnimationVictory() {
  if (skeletonAnimation_ == nullptr) return;
  if (skeletonAnimation_->HadAnimation(ActionAnimation::Victory) &&
      skeletonAnimation_->SetAnimation(ActionAnimation::Victory, true)) {
    return;
  }
  if (skeletonAnimation_->HadAnimation(ActionAnimation::Relax) &&
      skeletonAnimation_->SetAnimation(ActionAnimation::Relax, true)) {
    return;
  }
  AnimationIdle();
}

void Soldier::AnimationFall() {
  if (!CanUpdate() || skeletonAnimation_ == nullptr || !skeletonAnimation_->HadAnimation(ActionAnimation::Fall)) {
    return;
  }
  // Announced only when it really started, and the idle that follows is announced by AnimationIdle
  // itself.
  if (skeletonAnimation_->SetAnimation(ActionAnimation::Fall, false, [this] { AnimationIdle(); })) {
    SendAnimation(ActionAnimation::Fall);
  }
}

void Soldier::AnimationStun() {
  if (skeletonAnimation_ != nullptr && skeletonAnimation_->HadAnimation(ActionAnimation::Stun) &&
      PlayLocal(ActionAnimation::Stun, false)) {
    SendAnimation(ActionAnimation::Stun);
  }
}

void Soldier::AnimationThrow() {
  if (skeletonAnimation_ != nullptr && skeletonAnimation_->HadAnimation(ActionAnimation::Thrown) &&
      PlayLocal(ActionAnimation::Thrown, false)) {
    SendAnimation(ActionAnimation::Thrown);
  }
}

void Soldier::StopAnimation() {
  // Has no CanUpdate test, because a replayed attack also clears the animation of a unit driven by
  // the peer.
  if (skeletonAnimation_ != nullptr) skeletonAnimation_->StopAnimation();
}

void Soldier::UpdateAnimation(ActionAnimation animation) {
  if (faction_ == nullptr || faction_->Faction() != FactionType::Enemy || skeletonAnimation_ == nullptr) return;
  // Relax and Fall are played once, as they are locally; others, such as Run, are looped.
  const bool once = animation == ActionAnimation::Relax || animation == ActionAnimation::Fall;
  skeletonAnimation_->SetAnimationForce(animation, !once);
}

void Soldier::RegisterTasks(stage::TreeTaskRegistry& registry) {
  // Takes the task rather than returning a bool, so that it can attach the state's name; the text
  // is built only while a tree is being inspected.
  registry.Add("IsFight", [this](stage::TreeTask& task) {
    if (stage::BehaviorTree::Inspecting()) task.SetDebugInfo("State = " + Components::SoldierStateNames().Name(StateOrIdle()));
    task.Complete(IsFight());
  });
  registry.Add("IsPrepair", [this] { return IsPrepair(); });
  registry.Add("IsBeaten", [this] { return IsBeaten(); });
  registry.Add("IsGuard", [this] { return IsGuard(); });
  registry.Add("IsInEnemyArea", [this] { return IsInEnemyArea(); });
  registry.Add("FindNearestEnemy", [this] { return FindNearestEnemy(); });
  // Gets the task itself because the approach can outlast this call. The call is virtual, so a
  // unit class's own approach is used under the same name.
  registry.Add("PrepareToFight", [this](stage::TreeTask& task) { PrepareToFight(task); });
  registry.Add("Fight", [this](stage::TreeTask& task) { Fight(task); });
}

}  // namespace Engine::Entities
