/*
 * Drives a tower archer from behaviour tree tasks: walk to the slot, find an enemy, shoot, go
 * home. FindNearestEnemy stores the target that Fight then hands to the weapon, and the weapon
 * calls back into OnShoot for facing and animation. The state set by the movement and fight tasks
 * is what the tree's questions read. In an online battle the Enemy side is a replay: its own
 * decisions to shoot or animate are suppressed, and messages from the peer enter through
 * FightFromInformation and UpdateAnimation instead.
 */
#include "Engine/Components/Towering.h"

#include <memory>

#include "Engine/Components/DamageDealer.h"
#include "Engine/Components/DamageReceiver.h"
#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/IEntityPvp.h"
#include "Engine/Components/Move.h"
#include "Engine/Components/Shootable.h"
#include "Engine/Components/SkeletonAnimation.h"
#include "Engine/Components/Updater.h"
#include "Engine/Entities/ArcherTower.h"
#include "Engine/Manager/IEntityManager.h"
#include "Engine/Manager/IFactionManager.h"
#include "Engine/Manager/IFightManager.h"
#include "Engine/Manager/IOnlineBattle.h"
#include "Engine/Strategy/Provider/PoolableProvider.h"
#include "Engine/Strategy/Reloader/AutoReloader.h"
#include "Engine/Strategy/Shooter/BezierShooter.h"
#include "Engine/Strategy/Weapon/ShootWeapon.h"
#include "stage/behavior/TreeTask.h"
#include "stage/behavior/TreeTaskRegistry.h"
#include "stage/core/Object.h"

namespace Engine::Components {

void Towering::OnCreate() {
  // The parts are looked up when the Updater begins, not at creation, so they need not exist yet
  // when this component is made.
  if (auto* updater = GetObject().GetComponent<Updater>()) updater->OnBegin([this] { Init(); });
}

void Towering::Init() {
  stage::Object& object = GetObject();
  me_ = dynamic_cast<Entities::ArcherTower*>(Entity());
  move_ = object.GetComponent<Move>();
  skeletonAnimation_ = object.GetComponent<SkeletonAnimation>();
  faction_ = object.GetComponent<FactionComponent>();
  shootable_ = object.GetComponent<Shootable>();
  dealer_ = object.GetComponent<DamageDealer>();
  if (dealer_ != nullptr) dealer_->SetOnStopFight([this] { StopFighting(); });
  isPvp_ = Manager::IOnlineBattle::Current() != nullptr;
  // Comes last: it needs shootable_, and IsRemote reads both faction_ and isPvp_ to decide whether
  // the arrows do harm.
  SetupWeapon();
}

void Towering::SetupWeapon() {
  using namespace Strategy;
  if (shootable_ == nullptr) return;
  auto shooter = std::make_shared<Shooter::BezierShooter>(std::make_shared<Provider::PoolableProvider>(kArrowTemplate),
                                                          true);
  auto weapon = std::make_unique<Weapon::ShootWeapon>(
      Weapon::WeaponType::Arrow, std::make_unique<Reloader::AutoReloader>(shootable_->Speed), shooter, shootable_);
  weapon->SetOnShoot([this] { OnShoot(); });
  // The peer's garrison is replayed: its arrows fly but hurt nobody here.
  weapon->SetIsFake(IsRemote());
  shootable_->SetWeapon(std::move(weapon));
  shootable_->SetShootPosition([this] { return GetShootPosition(); });
}

bool Towering::IsEnemySide() const {
  return faction_ != nullptr && faction_->Faction() == Entities::FactionType::Enemy;
}

bool Towering::IsRemote() const { return isPvp_ && IsEnemySide(); }

// Before Init has run, or on an entity that is no ArcherTower, the garrison counts as waiting.
bool Towering::IsWait() const { return me_ == nullptr || me_->IsWait(); }

bool Towering::StopCurrentAction() {
  // The walk's task ends as a success although the slot may not be reached.
  moveToDefenseTask_.Succeed();
  moveToDefenseTask_.Reset();
  if (move_ != nullptr) move_->StopMoving();
  AnimationIdle();
  return true;
}

void Towering::Retreat() {
  Manager::IEntityManager* world = EntityManager();
  if (world != nullptr && world->LevelCallback().DeactiveArcherTower && faction_ != nullptr) {
    world->LevelCallback().DeactiveArcherTower(faction_->Faction());
  }
  if (shootable_ != nullptr && shootable_->Weapon() != nullptr) shootable_->Weapon()->EndShoot();
  // From here on StopFighting leaves the state alone, so a fight that ends late cannot cancel the
  // retreat.
  state_ = TowerState::Retreat;
  AnimationMove();
  if (move_ != nullptr) move_->MoveBackHome();
}

void Towering::MoveToDefensePosition(stage::TreeTask& task) {
  // The run is called again on every tick; the walk is ordered once and ends at the slot.
  if (!task.IsStarting()) return;
  state_ = TowerState::Defense;
  AnimationMove();
  if (move_ == nullptr || me_ == nullptr) {
    // With no way to walk, the task must end here, as no arrival would ever end it.
    task.Succeed();
    return;
  }
  // Stored before the walk is ordered, so that StopForDefense has the task to complete whenever
  // the arrival comes.
  moveToDefenseTask_ = task.Handle();
  move_->MoveToDestination(me_->DefensePosition(), [this] { StopForDefense(); }, 1.0F);
}

void Towering::StopForDefense() {
  AnimationIdle();
  if (move_ != nullptr) {
    move_->StopMoving();
    move_->FaceToEnemy();
  }
  moveToDefenseTask_.Succeed();
  moveToDefenseTask_.Reset();
}

bool Towering::FindNearestEnemy() {
  // Cleared first, so that a failed search leaves no old target for Fight to shoot at.
  enemy_ = nullptr;
  Manager::IEntityManager* world = EntityManager();
  if (world == nullptr || dealer_ == nullptr) return false;
  // The search goes through the opposing side's manager: an Enemy garrison looks among the allies,
  // and any other among the enemies.
  const Manager::IFactionManager* others = IsEnemySide() ? world->AllyManager() : world->EnemyManager();
  if (others == nullptr) return false;
  enemy_ = others->GetNearestEnemyInRange(GetTransform().LocalPosition(), dealer_->Range()).second;
  return enemy_.Get() != nullptr;
}

// True means only that a target is known. If the target or the dealer is dead, no match is added,
// no shot starts and the state stays as it was.
bool Towering::Fight() {
  Entities::Entity* target = enemy_.Get();
  if (target == nullptr) return false;
  if (target->IsAlive() && dealer_ != nullptr && dealer_->IsAlive()) {
    state_ = TowerState::Fight;
    Manager::IEntityManager* world = EntityManager();
    auto* receiver = target->GetObject().GetComponent<DamageReceiver>();
    if (world != nullptr && world->FightManager() != nullptr && receiver != nullptr) {
      world->FightManager()->AddNewMatch(*receiver, *dealer_);
    }
    Shoot();
  }
  return true;
}

void Towering::Shoot() {
  // A replayed garrison gets its shots from FightFromInformation alone, which calls the weapon
  // directly.
  if (IsRemote() || shootable_ == nullptr || shootable_->Weapon() == nullptr) return;
  shootable_->Weapon()->BeginShoot(enemy_.Get());
}

// Runs at the weapon's pace, so the target may have died since BeginShoot; then the shooting and
// the fight end here instead of another shot being played. A replayed garrison leaves at once,
// because FightFromInformation has already played its shot.
void Towering::OnShoot() {
  if (IsRemote() || shootable_ == nullptr) return;
  const Entities::Entity* target = shootable_->EnemyTarget();
  if (target == nullptr || !target->IsAlive()) {
    if (shootable_->Weapon() != nullptr) shootable_->Weapon()->EndShoot();
    StopFighting();
    return;
  }
  if (move_ != nullptr) {
    // Compares x only: an archer at 3 with a target at 8 faces forward, with a target at 1
    // backward, and an equal x counts as forward.
    if (GetTransform().LocalPosition().x <= target->GetObject().GetTransform().LocalPosition().x) {
      move_->FaceToForward();
    } else {
      move_->FaceToBackward();
    }
  }
  PlayShot();
  if (isPvp_) IEntityPvp::SendFight(GetObject(), target->GetObject(), ActionAnimation::Shot);
}

void Towering::PlayShot() {
  if (skeletonAnimation_ == nullptr) return;
  SkeletonAnimation* animation = skeletonAnimation_;
  // The shot plays once, and its end starts the aiming pose, which does not loop either.
  animation->SetAnimation(ActionAnimation::Shot, false, [animation] { animation->SetAnimation(ActionAnimation::Aim2, false); });
}

void Towering::FightFromInformation(Entities::Entity& target, ActionAnimation /*animation*/) {
  enemy_ = &target;
  // Only the replayed garrison goes on from here; a local one has its own weapon cycle and would
  // shoot twice.
  if (!IsRemote() || !target.IsAlive() || dealer_ == nullptr || !dealer_->IsAlive()) return;
  if (move_ != nullptr) move_->StopMoving();
  if (shootable_ != nullptr && shootable_->Weapon() != nullptr) shootable_->Weapon()->BeginShoot(&target);
  PlayShot();
}

void Towering::UpdateAnimation(ActionAnimation animation) {
  if (skeletonAnimation_ != nullptr) skeletonAnimation_->SetAnimationForce(animation, true);
}

void Towering::SendAnimation(ActionAnimation animation) const {
  if (!isPvp_) return;
  if (auto* link = IEntityPvp::Of(GetObject())) link->SendAnimation(animation);
}

// Reached from the damage dealer's callback and from OnShoot. The match is removed while enemy_
// still names the target, since the receiver is found through it; only then is the target
// forgotten.
void Towering::StopFighting() {
  if (shootable_ != nullptr && shootable_->Weapon() != nullptr) shootable_->Weapon()->EndShoot();
  if (Entities::Entity* target = enemy_.Get()) {
    Manager::IEntityManager* world = EntityManager();
    auto* receiver = target->GetObject().GetComponent<DamageReceiver>();
    if (world != nullptr && world->PrepairManager() != nullptr && receiver != nullptr && dealer_ != nullptr) {
      world->PrepairManager()->RemoveMatch(*receiver, *dealer_);
    }
  }
  enemy_ = nullptr;
  if (state_ != TowerState::Retreat) state_ = TowerState::Idle;
  // Only the local garrison reports the end; the replayed one would send the peer's own news back
  // to it.
  if (isPvp_ && !IsEnemySide()) {
    if (auto* link = IEntityPvp::Of(GetObject())) link->SendStopFighting();
  }
}

void Towering::ReachRearArea() {
  if (skeletonAnimation_ != nullptr) skeletonAnimation_->StopAnimation();
  if (move_ != nullptr) move_->StopMoving();
}

// For a garrison at (5, 1, 0) arrows start at (5.9, 1.95, 0.2), or at (4.1, 1.95, 0.2) on the
// Enemy side.
stage::Vector3 Towering::GetShootPosition() const {
  const stage::Vector3 here = GetTransform().LocalPosition();
  const float dx = IsEnemySide() ? -kShootOffset.x : kShootOffset.x;
  return {here.x + dx, here.y + kShootOffset.y, here.z + kShootOffset.z};
}

void Towering::AnimationIdle() {
  if (IsRemote() || skeletonAnimation_ == nullptr) return;
  // The peer is told only when SetAnimation reports success, so repeated requests that change
  // nothing need not be sent. AnimationMove follows the same rule.
  if (skeletonAnimation_->SetAnimation(ActionAnimation::Idle2, true)) SendAnimation(ActionAnimation::Idle2);
}

void Towering::AnimationMove() {
  if (IsRemote() || skeletonAnimation_ == nullptr) return;
  if (skeletonAnimation_->SetAnimation(ActionAnimation::Run, true)) SendAnimation(ActionAnimation::Run);
}

void Towering::RegisterTasks(stage::TreeTaskRegistry& registry) {
  registry.Add("IsWait", [this] { return IsWait(); });
  registry.Add("IsRetreat", [this] { return IsRetreat(); });
  registry.Add("IsDefense", [this] { return IsDefense(); });
  registry.Add("IsFight", [this] { return IsFight(); });
  registry.Add("StopCurrentAction", [this] { return StopCurrentAction(); });
  registry.Add("Retreat", [this] { Retreat(); });
  // The one task that receives its TreeTask, because it ends later, on arrival; the others are
  // finished when their call returns.
  registry.Add("MoveToDefensePosition", [this](stage::TreeTask& task) { MoveToDefensePosition(task); });
  registry.Add("FindNearestEnemy", [this] { return FindNearestEnemy(); });
  registry.Add("Fight", [this] { return Fight(); });
}

}  // namespace Engine::Components
