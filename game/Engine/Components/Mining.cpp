/*
 * Runs a miner as a set of behaviour-tree tasks: finding a mine, digging, carrying gold home, and
 * fighting. MiningState tracks the work and FightingState the combat; rage or a change into a
 * soldier leaves the work tasks idle. Tasks that take time store a handle, which a later event
 * completes, such as FoundMine, a full bag, FoundBase, an arrival or a collision. Init must run
 * first, because it looks up the sibling components; the Updater then drives Digging. Allies in an
 * online battle also report animations and attacks to the peer.
 */
#include "Engine/Components/Mining.h"

#include <algorithm>
#include <memory>

#include "Engine/Components/DamageDealer.h"
#include "Engine/Components/DamageReceiver.h"
#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/Move.h"
#include "Engine/Components/Shootable.h"
#include "Engine/Components/SkeletonAnimation.h"
#include "Engine/Components/Updater.h"
#include "Engine/Entities/Mine.h"
#include "Engine/Entities/Miner.h"
#include "Engine/Manager/IEntityManager.h"
#include "Engine/Manager/IFactionManager.h"
#include "Engine/Manager/IFightManager.h"
#include "Engine/Manager/IGoldManager.h"
#include "Engine/Manager/ILevelManager.h"
#include "Engine/Manager/IMineManager.h"
#include "Engine/Components/IEntityPvp.h"
#include "Engine/Manager/IOnlineBattle.h"
#include "Engine/Manager/IPositionManager.h"
#include "Engine/Strategy/IDBooster.h"
#include "Engine/Strategy/Reloader/AutoReloader.h"
#include "Engine/Strategy/Weapon/MeleeWeapon.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/Battle/IControlManager.h"
#include "Varnhold/Manager/Config/ConfigManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Utils/DistanceXY.h"
#include "stage/base/Random.h"
#include "stage/behavior/TreeTask.h"
#include "stage/behavior/TreeTaskRegistry.h"
#include "stage/core/Object.h"
#include "stage/core/Transform.h"
#include "stage/render/ParticleSystem.h"

namespace Engine::Components {

using Entities::FactionType;
using Varnhold::Manager::ServiceLocator;

namespace {

constexpr const char* kBehaviorConfig = "behavior_config_v2";

// A switch is on only when its value is exactly 1; without a config service it counts as off.
bool SwitchOn(const char* member) {
  using Varnhold::Manager::ConfigManager;
  if (!ServiceLocator::HasService<ConfigManager>()) return false;
  return ServiceLocator::Resolve<ConfigManager>().GetIntFromKeyConfig(kBehaviorConfig, member) == 1;
}

void PlaySound(Varnhold::Manager::Audio audio, const stage::Transform& at) {
  using Varnhold::Manager::AudioManager;
  if (ServiceLocator::HasService<AudioManager>()) ServiceLocator::Resolve<AudioManager>().PlaySound(audio, &at);
}

bool IsLiveTarget(const Entities::Entity* target) { return target != nullptr && target->IsAlive(); }

}  // namespace

// Beyond the base, only these five settings are copied. The claimed mine, carried gold, task
// handles and fight state belong to one miner and start from their defaults in the copy.
Mining::Mining(const Mining& other)
    : ComponentOf(other),
      speedEffect_(other.speedEffect_),
      bagGolds_(other.bagGolds_),
      goldsEachDig_(other.goldsEachDig_),
      timeForEachDig_(other.timeForEachDig_),
      isCombo_(other.isCombo_) {}

Mining::~Mining() = default;

void Mining::SetSpeedEffect(stage::ParticleSystem* effect) { speedEffect_ = effect; }

// Both hooks hang on the Updater: without one, the component is never initialised and never digs.
void Mining::OnCreate() {
  if (auto* updater = GetObject().GetComponent<Updater>()) {
    updater->OnBegin([this] { Init(); });
    updater->OnUpdate([this](float deltaSeconds) { Digging(deltaSeconds); });
  }
}

void Mining::OnStart() {
  minerAttack_ = SwitchOn("miner_attack");
  minerChangeToSoldier_ = SwitchOn("miner_change_soldier");
}

// Gives the miner's place in the mine back when it is destroyed in the middle of its work.
void Mining::OnDestroy() { ReleaseMyMine(); }

// Any of these lookups may come back null, which is why later code tests each component before
// using it.
void Mining::Init() {
  stage::Object& object = GetObject();
  // Read here as well as at start: a tree may tick before the first frame's start hooks.
  OnStart();
  me_ = object.GetComponent<Entities::Miner>();
  move_ = object.GetComponent<Move>();
  faction_ = object.GetComponent<FactionComponent>();
  shootable_ = object.GetComponent<Shootable>();
  skeletonAnimation_ = object.GetComponent<SkeletonAnimation>();
  dealer_ = object.GetComponent<DamageDealer>();
  if (dealer_ != nullptr) {
    dealer_->SetOnStartFight([this](Entities::Entity& target) { StartToFightByCollision(target); });
    // The dealer's stop signal ends mining as well as fighting, since StopAllTask also gives up
    // the mine.
    dealer_->SetOnStopFight([this] { StopAllTask(); });
  }
  isChangedToSoldier_ = false;
  myMine_.Reset();
  timeDigProgress_ = 0.0F;
  SetupWeapon();
}

void Mining::SetupWeapon() {
  if (shootable_ == nullptr) return;
  auto weapon = std::make_unique<Strategy::Weapon::MeleeWeapon>(
      Strategy::Weapon::WeaponType::Melee, std::make_unique<Strategy::Reloader::AutoReloader>(shootable_->Speed),
      shootable_);
  // A shot only starts the swing; the damage follows from Blow, which OnShoot hands to the
  // animation as a callback.
  weapon->SetOnShoot([this] { OnShoot(); });
  shootable_->SetWeapon(std::move(weapon));
}

Varnhold::Manager::IControlManager* Mining::ControlManager() const {
  Manager::IEntityManager* world = EntityManager();
  if (world == nullptr) return nullptr;
  // A miner without a faction counts as an enemy here and gets the enemy's control manager.
  const bool ally = faction_ != nullptr && faction_->Faction() == FactionType::Ally;
  return ally ? world->ControlManager() : world->EnemyControlManager();
}

// ---- switches and the mine ----

void Mining::SetRage(bool rage) {
  // With the switch off the call is ignored in both directions, so it cannot calm a miner either.
  if (minerAttack_) isRage_ = rage;
}

void Mining::SetIsChangedToSoldier(bool changed) {
  if (!minerChangeToSoldier_) return;
  isChangedToSoldier_ = changed;
  // Becoming a soldier implies rage; changing back leaves the rage as it is.
  if (changed) isRage_ = true;
}

void Mining::SetMyMine(Entities::Mine* mine) {
  // The old mine is released first, so the miner is never registered with two mines. Passing null
  // therefore just releases.
  ReleaseMyMine();
  myMine_ = mine;
  if (mine != nullptr && me_ != nullptr) mine->AddMiner(*me_);
}

void Mining::ReleaseMyMine() {
  Entities::Mine* mine = myMine_.Get();
  // Cleared before RemoveMiner is called, so a call back into this component finds no mine and
  // cannot remove the miner twice.
  myMine_.Reset();
  if (mine != nullptr && me_ != nullptr) mine->RemoveMiner(*me_);
}

// ---- geometry: directions by the miner's home side, in world x ----

bool Mining::IsLeftHome() const {
  // Offline, allies are the left-home side. Online they are so only for playerId 1. Enemies and
  // miners without a faction give false.
  if (faction_ == nullptr || faction_->Faction() != FactionType::Ally) return false;
  Manager::IOnlineBattle* online = Manager::IOnlineBattle::Current();
  return online == nullptr || online->playerId() == 1;
}

bool Mining::IsEastOf(const Entities::Mine& mine) const {
  return GetTransform().Position().x > mine.GetTransform().Position().x;
}

// Squared, so compare it only with squared limits such as kFightSquaredDistance.
float Mining::SquaredDistanceTo(const Entities::Entity& target) const {
  return Varnhold::Utils::DistanceXY::DistancePower2(GetTransform().LocalPosition(),
                                                     target.GetTransform().LocalPosition());
}

// ---- work ----

bool Mining::CanWork(stage::TreeTask& task) {
  // An angry miner, or one changed into a soldier, only idles in its work tasks (they keep running).
  if (isRage_ || isChangedToSoldier_) {
    state_ = MiningState::Idle;
    return false;
  }
  // A knocked-back miner fails the task instead of keeping it running, which hands the choice back
  // to the tree.
  if (state_ == MiningState::Beaten) {
    task.Fail();
    return false;
  }
  return true;
}

// Tries three things in order: keep an ongoing walk on course, resume the walk to a mine already
// claimed, then ask for a new mine. The task stays open until FoundMine or a stop completes its
// handle.
void Mining::LookingForMine(stage::TreeTask& task) {
  if (!CanWork(task)) return;
  AnimationGoOut();
  lookForTask_ = task.Handle();
  // These tests also protect CheckOvershooting, which uses the mine and the mover without checking
  // them.
  if (state_ == MiningState::LookForMine && move_ != nullptr && move_->CheckIsMoving() && myMine_) {
    CheckOvershooting();
    return;
  }
  if (faction_ != nullptr) faction_->SetInRearArea(false);
  if (myMine_) {
    WalkToMine();
    return;
  }
  Manager::IEntityManager* world = EntityManager();
  Entities::Mine* found =
      world != nullptr && world->MineManager() != nullptr && me_ != nullptr ? world->MineManager()->GetAvailableMine(*me_)
                                                                            : nullptr;
  if (found != nullptr) {
    SetMyMine(found);
    WalkToMine();
    return;
  }
  // No mine is available, so with the switch on the miner becomes a soldier. This comes before
  // RePosition, so the formation is laid out with the change already made.
  if (minerChangeToSoldier_) {
    isRage_ = true;
    isChangedToSoldier_ = true;
  }
  if (world == nullptr) return;
  const bool ally = faction_ != nullptr && faction_->Faction() == FactionType::Ally;
  if (Manager::IPositionManager* formation = ally ? world->PositionManager() : world->EnemyPositionManager()) {
    formation->RePosition();
  }
}

void Mining::WalkToMine() {
  const Entities::Mine* mine = myMine_.Get();
  if (mine == nullptr || move_ == nullptr) return;
  state_ = MiningState::LookForMine;
  const float laneY = mine->GetTransform().LocalPosition().y;
  // East of the mine a left-home miner walks home, a right-home one towards the enemy.
  if (IsEastOf(*mine) == IsLeftHome()) {
    // A left-home miner at x 8 with its mine at 5 walks home. At x 3 the two tests differ and it
    // walks towards the enemy. A right-home miner gets the opposite order in each place.
    move_->MoveBackHome(laneY);
  } else {
    move_->MoveToEnemy(laneY);
  }
}

// Catches a miner that walked past its mine on the way out by more than kOvershoot, and turns it
// back along the mine's lane. The margin stops small overruns from reversing it. The caller
// guarantees a mine and a mover.
void Mining::CheckOvershooting() {
  const Entities::Mine* mine = myMine_.Get();
  const float x = GetTransform().Position().x;
  const float mineX = mine->GetTransform().Position().x;
  const bool overshot = IsLeftHome() ? x > mineX + kOvershoot : x < mineX - kOvershoot;
  if (overshot) move_->MoveBackHome(mine->GetTransform().LocalPosition().y);
}

void Mining::FoundMine() {
  // While the miner is still behind its base the find is ignored, and the search task stays open.
  if (me_ != nullptr && me_->IsBehindBase()) return;
  lookForTask_.Succeed();
}

void Mining::StartMining(stage::TreeTask& task) {
  if (!CanWork(task)) return;
  const Entities::Mine* mine = myMine_.Get();
  // The mine may have vanished since the search ended; failing lets the tree search again.
  if (mine == nullptr || (me_ != nullptr && me_->IsBehindBase())) {
    task.Fail();
    return;
  }
  state_ = MiningState::Digging;
  if (move_ != nullptr) {
    move_->StopMoving();
    // The same comparison as in WalkToMine, so the miner faces the way it would walk to reach the
    // mine.
    if (IsEastOf(*mine) == IsLeftHome()) {
      move_->FaceToHome();
    } else {
      move_->FaceToEnemy();
    }
  }
  AnimationWorking();
  // AddGoldToBag completes this handle once the bag is full or the mine has run out.
  diggingTask_ = task.Handle();
}

void Mining::Digging(float deltaSeconds) {
  // Followed in every state, so the multiplier and the effect are already right when digging
  // starts.
  FollowDigBooster();
  if (state_ != MiningState::Digging) return;
  // With SkillDig 1, a booster amount of 2 and 3 s per dig, a dig takes 1.5 s.
  timeDigProgress_ += SkillDig * deltaSeconds * booseterDig_;
  if (timeDigProgress_ > timeForEachDig_) {
    AddGoldToBag();
    // The excess is dropped rather than carried over, so even a very long update yields at most
    // one dig.
    timeDigProgress_ = 0.0F;
  }
}

void Mining::FollowDigBooster() {
  const Varnhold::Manager::IControlManager* control = ControlManager();
  const Entities::Entity* entity = Entity();
  if (control == nullptr || entity == nullptr) return;
  const bool on = control->IsBoosterEnable(entity->Type(), Strategy::IDBooster::SpeedDig);
  // Acts only when the booster switches on or off; otherwise the animation and the effect would
  // restart on every update.
  if (on == boosterEnable_) return;
  boosterEnable_ = on;
  booseterDig_ = on ? static_cast<float>(control->GetBoosterAmount(entity->Type(), Strategy::IDBooster::SpeedDig)) : 1.0F;
  // The playback speed is set only when a working animation starts, so the running one must
  // restart to show the new rate.
  RestartWorkingAnimation();
  if (stage::ParticleSystem* effect = speedEffect_.Get()) {
    if (on) {
      effect->Play();
    } else {
      effect->Stop();
    }
  }
}

void Mining::AddGoldToBag() {
  Entities::Mine* mine = myMine_.Get();
  // The mine disappeared during the dig: the task still succeeds, and the miner can carry home
  // what it already has.
  if (mine == nullptr) {
    diggingTask_.Succeed();
    return;
  }
  // Only what the bag can still hold leaves the mine: gold nobody carries stays in it.
  const std::int32_t take = std::max(0, std::min({goldsEachDig_, mine->GetCurrentGold(), bagGolds_ - currentGolds_}));
  // With 10 per dig, 25 left in the mine and 45 of 50 in the bag, 5 are taken. The lower bound of
  // 0 keeps an overfull bag from putting gold back.
  mine->TakeGold(take);
  currentGolds_ += take;
  if (currentGolds_ < bagGolds_ && !mine->IsEmptyOfGold()) return;
  currentGolds_ = std::min(currentGolds_, bagGolds_);
  // Only an exhausted mine is given up. Otherwise the claim stays, and the next search walks
  // straight back to the same mine.
  if (mine->IsEmptyOfGold()) ReleaseMyMine();
  diggingTask_.Succeed();
}

bool Mining::CheckCurrentBagIsFull() const { return currentGolds_ >= bagGolds_; }

void Mining::BringGoldBackToStore(stage::TreeTask& task) {
  if (!CanWork(task)) return;
  state_ = MiningState::BringGoldBack;
  AnimationGoBack();
  // Stored before the base check, because FoundBase may run at once and completes this very
  // handle.
  moveBackTask_ = task.Handle();
  if (me_ != nullptr && me_->IsBehindBase()) {
    FoundBase();
  } else if (move_ != nullptr) {
    move_->MoveBackHome();
  }
}

void Mining::FoundBase() {
  PlaySound(Varnhold::Manager::Audio::DropGold, GetTransform());
  Manager::IEntityManager* world = EntityManager();
  if (world != nullptr && world->GoldManager() != nullptr && faction_ != nullptr) {
    world->GoldManager()->Spawn(faction_->Faction(), currentGolds_);
  }
  if (me_ != nullptr) me_->ShowGoldSpawn(currentGolds_);
  // Emptied only after both the gold manager and the display have read the amount.
  currentGolds_ = 0;
  // Reaching the base in another state, such as a retreat, still delivers the gold but leaves the
  // task handle alone.
  if (state_ == MiningState::BringGoldBack) moveBackTask_.Succeed();
}

bool Mining::StopCurrentAction() {
  if (isChangedToSoldier_) return true;
  // BeBeaten stopped all tasks before entering this state, so only the state itself has to be
  // cleared.
  if (fightState_ == FightingState::Beaten) {
    fightState_ = FightingState::Idle;
    return true;
  }
  // Each handle is completed and then dropped, so a late FoundMine or FoundBase cannot finish a
  // task that has already ended.
  for (stage::TreeTaskHandle* handle : {&lookForTask_, &diggingTask_, &moveBackTask_}) {
    handle->Succeed();
    handle->Reset();
  }
  if (move_ != nullptr) move_->StopMoving();
  return true;
}

// ---- orders ----

void Mining::Retreat() {
  // Set even when the miner is already in the rear; StopAllTask reads it later to decide whether
  // to resume the walk home.
  state_ = MiningState::Retreat;
  // A miner turned soldier keeps its rage, so retreating does not send it back to work.
  if (!isChangedToSoldier_) isRage_ = false;
  if (faction_ != nullptr && faction_->InRearArea()) return;
  AnimationGoBack();
  if (move_ != nullptr) move_->MoveBackHome();
}

void Mining::RetreatByPassTheBase() {
  if (faction_ != nullptr) faction_->SetInRearArea(true);
  Manager::IEntityManager* world = EntityManager();
  Entities::Entity* entity = Entity();
  // The level callback is optional, so it is tested before being called.
  if (world == nullptr || entity == nullptr || !world->LevelCallback().ByPassTheBaseWhenRetreat) return;
  world->LevelCallback().ByPassTheBaseWhenRetreat(*entity, faction_ != nullptr ? faction_->Faction() : FactionType::Unknown);
}

void Mining::StopAllTask() {
  ReleaseMyMine();
  StopCurrentAction();
  StopFightingImmediately();
  prepareFightTask_.Fail();
  prepareFightTask_.Reset();
  // The stops above also halt the mover, so a retreating miner that has not reached the rear is
  // sent home again.
  if (state_ == MiningState::Retreat && faction_ != nullptr && !faction_->InRearArea()) {
    AnimationGoBack();
    if (move_ != nullptr) move_->MoveBackHome();
  }
}

void Mining::MoveToDefensePosition(stage::TreeTask& task) {
  fightState_ = FightingState::Defense;
  if (faction_ != nullptr) faction_->SetInRearArea(false);
  AnimationGoOut();
  moveToDefenseTask_ = task.Handle();
  if (move_ != nullptr && me_ != nullptr) move_->MoveToDestination(me_->DefensePosition(), [this] { StopForDefense(); });
}

// Runs on arrival and may order another walk with itself as the callback, repeating until the
// miner stands close enough.
void Mining::StopForDefense() {
  if (move_ == nullptr || me_ == nullptr) return;
  move_->StopMoving();
  move_->FaceToEnemy();
  AnimationIdle();
  // Read again on arrival, because the formation may have moved the place during the walk.
  const stage::Vector3 place = me_->DefensePosition();
  if (!me_->IsSpecial() &&
      Varnhold::Utils::DistanceXY::DistancePower2(GetTransform().LocalPosition(), place) >= kDefenseSettleSquared) {
    AnimationGoOut();
    move_->MoveToDestination(place, [this] { StopForDefense(); });
  }
  // Completed even when a correcting walk has just begun, so small adjustments do not hold up the
  // tree.
  moveToDefenseTask_.Succeed();
}

void Mining::StopMovingToDefense() {
  if (move_ != nullptr) move_->StopMoving();
  AnimationIdle();
  moveToDefenseTask_.Succeed();
  moveToDefenseTask_.Reset();
}

// The fighting counterpart of StopCurrentAction: Beaten is only cleared, while any other state
// drops the target and closes the approach and defence tasks.
bool Mining::StopBattleAction() {
  if (fightState_ == FightingState::Beaten) {
    fightState_ = FightingState::Idle;
    return true;
  }
  StopFightingImmediately();
  prepareFightTask_.Fail();
  prepareFightTask_.Reset();
  moveToDefenseTask_.Succeed();
  moveToDefenseTask_.Reset();
  return true;
}

void Mining::Attack(stage::TreeTask& task) {
  // Returns without completing the task, so a special miner stays in it and does not advance.
  if (me_ != nullptr && me_->IsSpecial()) return;
  fightState_ = FightingState::Attack;
  // At the enemy base the walk order is skipped, but the task still succeeds.
  if (!isReachEnemyBase_) {
    AnimationGoOut();
    if (move_ != nullptr) move_->MoveToEnemy();
  }
  task.Succeed();
}

void Mining::ReachEnemyBase() {
  // Keeps Attack from ordering a further advance until LeaveEnemyBase clears it.
  isReachEnemyBase_ = true;
  StopFightingImmediately();
  prepareFightTask_.Fail();
  prepareFightTask_.Reset();
  AnimationIdle();
  if (move_ != nullptr) {
    move_->StopMoving();
    move_->FaceToHome();
  }
}

void Mining::LeaveEnemyBase() { isReachEnemyBase_ = false; }

bool Mining::IsInEnemyArea() {
  Manager::IEntityManager* world = EntityManager();
  const stage::Transform* centre = world != nullptr ? world->CenterPoint() : nullptr;
  // Without a centre point the last stored answer stands; without a faction the answer is false.
  if (centre == nullptr || faction_ == nullptr) return faction_ != nullptr && faction_->InEnemyArea();
  const float x = GetTransform().LocalPosition().x;
  const float c = centre->LocalPosition().x;
  const bool ally = faction_->Faction() == FactionType::Ally;
  Manager::IOnlineBattle* online = Manager::IOnlineBattle::Current();
  const bool playerOne = online == nullptr || online->playerId() == 1;
  // Between the two limits the previous answer is kept, so a miner near the centre does not
  // flicker between areas. Offline, an ally past the right limit is in the enemy area; for an
  // online player other than 1 it is the left limit.
  if (x >= c + FactionComponent::kBaseAreaReach) {
    faction_->SetInEnemyArea(ally && playerOne);
  } else if (x <= c - FactionComponent::kBaseAreaReach) {
    faction_->SetInEnemyArea(!ally || !playerOne);
  }
  return faction_->InEnemyArea();
}

// ---- knock-back ----

void Mining::BeBeaten() {
  // Must come before the states are set: stopping the fight turns fightState_ to Idle, and
  // StopAllTask would send a miner still marked Retreat walking home.
  StopAllTask();
  state_ = MiningState::Beaten;
  fightState_ = FightingState::Beaten;
}

void Mining::EndBeaten() {
  // fightState_ is left alone here; StopCurrentAction or StopBattleAction clears its Beaten value.
  if (state_ == MiningState::Beaten) state_ = MiningState::Idle;
}

// ---- fighting ----

bool Mining::FindNearestEnemy() {
  Manager::IEntityManager* world = EntityManager();
  const bool ally = faction_ != nullptr && faction_->Faction() == FactionType::Ally;
  const Manager::IFactionManager* enemies =
      world == nullptr ? nullptr : (ally ? world->EnemyManager() : world->AllyManager());
  const auto [count, target] = enemies != nullptr && dealer_ != nullptr
                                   ? enemies->GetNearestEnemyInRange(GetTransform().LocalPosition(), dealer_->Range())
                                   : std::pair<int, Entities::Entity*>{0, nullptr};
  if (target == nullptr) {
    // With nobody in range the miner calms down and can work again, unless it has become a
    // soldier.
    if (!isChangedToSoldier_ && minerAttack_) isRage_ = false;
    return false;
  }
  enemy_ = target;
  // A statue picked while other enemies are in range is held for one swing only; OnAfterShoot then
  // drops it so the next search can choose again.
  isChangeTarget_ = target->Type() == Entities::EntityType::Statue && count > 1;
  return true;
}

// A true result also guarantees a non-null target and dealer, which callers rely on when they
// dereference them.
bool Mining::CanFight() const {
  const Entities::Entity* target = enemy_.Get();
  return IsLiveTarget(target) && !target->IsBehindBase() && dealer_ != nullptr && dealer_->IsAlive();
}

void Mining::PrepareToFight(stage::TreeTask& task) {
  fightState_ = FightingState::Prepair;
  if (isRage_ && !isChangedToSoldier_ && IsInEnemyArea()) {
    // An enraged miner calms down once it has chased into the enemy half.
    isRage_ = false;
    return;
  }
  // Approach uses the target unchecked, so this test has to come first.
  if (!CanFight()) {
    fightState_ = FightingState::Idle;
    task.Fail();
    return;
  }
  AnimationGoOut();
  Approach(task, kFightSquaredDistance);
}

void Mining::Approach(stage::TreeTask& task, float minSquaredDistance) {
  Entities::Entity* target = enemy_.Get();
  fightState_ = FightingState::Prepair;
  AnimationGoOut();
  if (SquaredDistanceTo(*target) <= minSquaredDistance) {
    StartToFight();
    // StartToFight completes only the stored handle, which is not this task's on the short path,
    // so the task is finished here.
    task.Succeed();
    return;
  }
  prepareFightTask_ = task.Handle();
  if (move_ != nullptr) {
    move_->MoveToDestination(target->GetTransform().LocalPosition(), [this] {
      // A collision or a stop may have changed the state during the walk; a late arrival must not
      // restart the fight.
      if (fightState_ == FightingState::Prepair) StartToFight();
    });
  }
  Manager::IEntityManager* world = EntityManager();
  auto* receiver = target->GetObject().GetComponent<DamageReceiver>();
  if (world != nullptr && world->PrepairManager() != nullptr && receiver != nullptr && dealer_ != nullptr) {
    // The pairing lasts for the approach; StartToFight removes it when the fight begins, and
    // OnAfterShoot when the target is given up.
    world->PrepairManager()->AddNewMatch(*receiver, *dealer_);
  }
}

void Mining::RemovePrepareMatch(Entities::Entity* target) const {
  Manager::IEntityManager* world = EntityManager();
  auto* receiver = target != nullptr ? target->GetObject().GetComponent<DamageReceiver>() : nullptr;
  if (world != nullptr && world->PrepairManager() != nullptr && receiver != nullptr && dealer_ != nullptr) {
    world->PrepairManager()->RemoveMatch(*receiver, *dealer_);
  }
}

void Mining::StartToFightByCollision(Entities::Entity& target) {
  // Contact matters only during an approach; a miner at work or already fighting ignores it.
  if (fightState_ != FightingState::Prepair) return;
  // The match with the old target has to go before enemy_ changes, since StartToFight removes only
  // the new target's match.
  RemovePrepareMatch(enemy_.Get());
  enemy_ = &target;
  StartToFight();
}

void Mining::StartToFight() {
  Entities::Entity* target = enemy_.Get();
  if (CanFight()) {
    // If the limit were 4 and contact came at a squared distance of 9, 9 is stored, so a melee
    // dealer still counts the target as in range. A closer start is raised to 4.
    if (dealer_ != nullptr) dealer_->SetDistanceFromDealer(std::max(kFightSquaredDistance, SquaredDistanceTo(*target)));
    RemovePrepareMatch(target);
    fightState_ = FightingState::Fight;
    if (move_ != nullptr) move_->FaceToPoint(target->GetTransform().Position());
  } else {
    fightState_ = FightingState::Idle;
    AnimationIdle();
    if (move_ != nullptr) move_->FaceToEnemy();
  }
  // Succeeds even when the target was lost; Fight repeats the check and fails in that case.
  prepareFightTask_.Succeed();
  prepareFightTask_.Reset();
  if (move_ != nullptr) move_->StopMoving();
  AnimationIdle();
}

void Mining::Fight(stage::TreeTask& task) {
  Entities::Entity* target = enemy_.Get();
  if (!CanFight() || shootable_ == nullptr || shootable_->Weapon() == nullptr) {
    fightState_ = FightingState::Idle;
    task.Fail();
    return;
  }
  fightState_ = FightingState::Fight;
  Manager::IEntityManager* world = EntityManager();
  auto* receiver = target->GetObject().GetComponent<DamageReceiver>();
  if (world != nullptr && world->FightManager() != nullptr && receiver != nullptr) {
    world->FightManager()->AddNewMatch(*receiver, *dealer_);
  }
  shootable_->Weapon()->BeginShoot(target);
  // The task ends as soon as the weapon starts; the blows that follow come through OnShoot.
  task.Succeed();
}

void Mining::OnShoot() {
  Entities::Entity* target = enemy_.Get();
  // The target can die or vanish between two shots, so the weapon is stopped before the fight is
  // cleared.
  if (!IsLiveTarget(target)) {
    if (shootable_ != nullptr && shootable_->Weapon() != nullptr) shootable_->Weapon()->EndShoot();
    StopFightingImmediately();
    return;
  }
  const ActionAnimation action = isCombo_ ? ActionAnimation::SlashCombo : ActionAnimation::Attack;
  if (move_ != nullptr) {
    move_->StopMoving();
    move_->FaceToPoint(target->GetTransform().Position());
  }
  // The peer hears of an attack only if the swing really started here.
  if (skeletonAnimation_ != nullptr &&
      skeletonAnimation_->SetAnimation(action, false, [this] { Blow(); }, [this] { OnAfterShoot(); }, 0.0F) &&
      IsOnlineAlly()) {
    IEntityPvp::SendFight(GetObject(), target->GetObject(), action);
  }
}

void Mining::Blow() {
  Entities::Entity* target = enemy_.Get();
  // Checked again because time passes between the start of the swing and its hit, and either side
  // may have died meanwhile.
  if (dealer_ == nullptr || shootable_ == nullptr || !IsAlive() || !IsLiveTarget(target)) return;
  if (auto* receiver = target->GetObject().GetComponent<DamageReceiver>()) {
    dealer_->AddReceiver(*receiver, shootable_->GetDamage());
  }
}

// Only leaves a request; OnAfterShoot carries it out, so a swing in progress can finish.
void Mining::StopFighting() { willStopFighting_ = true; }

void Mining::OnAfterShoot() {
  if (isChangeTarget_) StopFighting();
  if (!willStopFighting_) return;
  willStopFighting_ = false;
  prepareFightTask_.Fail();
  prepareFightTask_.Reset();
  if (shootable_ != nullptr && shootable_->Weapon() != nullptr) shootable_->Weapon()->EndShoot();
  if (Entities::Entity* target = enemy_.Get(); IsLiveTarget(target)) RemovePrepareMatch(target);
  enemy_.Reset();
  // Beaten is kept, so the end of an interrupted swing does not undo a knock-back.
  if (fightState_ != FightingState::Beaten) fightState_ = FightingState::Idle;
}

// Raises the request and serves it at once, without waiting for the swing to end.
void Mining::StopFightingImmediately() {
  StopFighting();
  OnAfterShoot();
  if (!IsOnlineAlly()) return;
  if (auto* link = IEntityPvp::Of(GetObject())) link->SendStopFighting();
}

bool Mining::IsOnlineAlly() const {
  return Manager::IOnlineBattle::Current() != nullptr && faction_ != nullptr && faction_->Faction() == FactionType::Ally;
}

void Mining::SendAnimation(ActionAnimation animation) {
  // Repeats are dropped, so calls made on every tick send one message per change.
  if (!IsOnlineAlly() || animation == lastAnimation_) return;
  lastAnimation_ = animation;
  if (auto* link = IEntityPvp::Of(GetObject())) link->SendAnimation(animation);
}

void Mining::UpdateAnimation(ActionAnimation animation) {
  // Applies to enemy units only, the reverse of SendAnimation, which reports allies.
  if (faction_ == nullptr || faction_->Faction() != FactionType::Enemy || skeletonAnimation_ == nullptr) return;
  switch (animation) {
    case ActionAnimation::Idle:
    case ActionAnimation::GoBack:
    case ActionAnimation::GoOut:
      isAnimateWorking_ = false;
      skeletonAnimation_->SetAnimationForce(animation, true);
      break;
    case ActionAnimation::Working:
    case ActionAnimation::Working1:
    case ActionAnimation::Attack:
      // Played without reporting. The attack takes this path too, so it gets the digging sound and
      // the dig speed.
      PlayWorking(animation, false);
      break;
    default:
      break;
  }
}

// ---- animations ----

void Mining::AnimationIdle() {
  isAnimateWorking_ = false;
  // A skeleton may have no idle animation; then nothing is played and nothing is sent.
  if (skeletonAnimation_ != nullptr && skeletonAnimation_->HadAnimation(ActionAnimation::Idle) &&
      skeletonAnimation_->SetAnimation(ActionAnimation::Idle, true)) {
    SendAnimation(ActionAnimation::Idle);
  }
}

void Mining::AnimationGoBack() {
  isAnimateWorking_ = false;
  if (skeletonAnimation_ != nullptr && skeletonAnimation_->SetAnimation(ActionAnimation::GoBack, true)) {
    SendAnimation(ActionAnimation::GoBack);
  }
}

void Mining::AnimationGoOut() {
  isAnimateWorking_ = false;
  if (skeletonAnimation_ != nullptr && skeletonAnimation_->SetAnimation(ActionAnimation::GoOut, true)) {
    SendAnimation(ActionAnimation::GoOut);
  }
}

void Mining::AnimationWorking() {
  PlayWorking(stage::Random::Shared().Range(0, 2) == 0 ? ActionAnimation::Working1 : ActionAnimation::Working, true);
}

void Mining::PlayWorking(ActionAnimation action, bool report) {
  // The flag holds until the end callback or another animation clears it, so repeated calls do not
  // restart the swing.
  if (isAnimateWorking_ || skeletonAnimation_ == nullptr) return;
  isAnimateWorking_ = true;
  // The peer replays one working animation until told otherwise: a new dig is no news.
  const ActionAnimation playing = skeletonAnimation_->CurrentAnimation();
  // Judged by the animation that was playing before SetAnimation replaces it. Coming from idle or
  // a walk is news; coming from None or another dig is not.
  const bool news = report && playing != ActionAnimation::None && playing != ActionAnimation::Working &&
                    playing != ActionAnimation::Working1 && playing != ActionAnimation::Attack;
  const bool started = skeletonAnimation_->SetAnimation(
      action, true, [this] { PlaySound(Varnhold::Manager::Audio::Digging, GetTransform()); },
      [this] { isAnimateWorking_ = false; }, 0.0F);
  if (!started) {
    isAnimateWorking_ = false;
    return;
  }
  if (news) SendAnimation(action);
  // Lasts until the next use of the animation state writes the game speed back.
  Manager::IEntityManager* world = EntityManager();
  const float gameSpeed = world != nullptr && world->LevelManager() != nullptr ? world->LevelManager()->GameSpeed() : 1.0F;
  // Set after the start because it applies to the animation now playing. A game speed of 2,
  // SkillDig 1 and a booster of 1.5 give a speed of 3.
  skeletonAnimation_->SetAnimationSpeed(gameSpeed * SkillDig * booseterDig_);
}

void Mining::RestartWorkingAnimation() {
  if (state_ != MiningState::Digging) return;
  // Stopping clears isAnimateWorking_; without that AnimationWorking would return at once and the
  // old speed would stay.
  StopAnimation();
  AnimationWorking();
}

void Mining::StopAnimation() {
  isAnimateWorking_ = false;
  if (skeletonAnimation_ != nullptr) skeletonAnimation_->StopAnimation();
}

// ---- tree tasks ----

void Mining::RegisterTasks(stage::TreeTaskRegistry& registry) {
  using stage::TreeTask;
  // The tree finds these by name, so a renamed entry needs the same change in the tree. Entries
  // that take a task complete it themselves, now or through a stored handle; those returning bool
  // answer at once.
  registry.Add("LookingForMine", [this](TreeTask& task) { LookingForMine(task); });
  registry.Add("StartMining", [this](TreeTask& task) { StartMining(task); });
  registry.Add("CheckCurrentBagIsFull", [this] { return CheckCurrentBagIsFull(); });
  registry.Add("BringGoldBackToStore", [this](TreeTask& task) { BringGoldBackToStore(task); });
  registry.Add("StopCurrentAction", [this] { return StopCurrentAction(); });
  registry.Add("Retreat", [this] { Retreat(); });
  registry.Add("IsRetreat", [this] { return IsRetreat(); });
  registry.Add("IsBeaten", [this] { return IsBeaten(); });
  registry.Add("MoveToDefensePosition", [this](TreeTask& task) { MoveToDefensePosition(task); });
  registry.Add("StopMovingToDefense", [this] { StopMovingToDefense(); });
  registry.Add("StopBattleAction", [this] { return StopBattleAction(); });
  registry.Add("IsDefense", [this] { return IsDefense(); });
  registry.Add("Attack", [this](TreeTask& task) { Attack(task); });
  registry.Add("FindNearestEnemy", [this] { return FindNearestEnemy(); });
  registry.Add("PrepareToFight", [this](TreeTask& task) { PrepareToFight(task); });
  registry.Add("Fight", [this](TreeTask& task) { Fight(task); });
  registry.Add("IsFight", [this] { return IsFight(); });
  registry.Add("IsPrepair", [this] { return IsPrepair(); });
  registry.Add("IsInEnemyArea", [this] { return IsInEnemyArea(); });
  // The tree asks these to keep a calm miner at work and send an angry one to fight.
  registry.Add("GetIsRage", [this] { return GetIsRage(); });
  registry.Add("GetIsChangedToSoldier", [this] { return GetIsChangedToSoldier(); });
}

}  // namespace Engine::Components
