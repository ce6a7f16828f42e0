// The miner's behaviour: find a free mine of its side, walk to it, dig gold into the bag at a rate
// raised by upgrades and the dig-speed booster, carry the bag home and pay it in; obey the army's
// orders, and fight back once enraged or changed into a soldier for good. Its tree calls the
// tasks by name; its contact listener drives the cycle from touches of mines, bases and the rear.
#pragma once

#include <cstdint>

#include "Engine/Components/ActionAnimation.h"
#include "Engine/Components/EntityComponent.h"
#include "Engine/Components/IBeatable.h"
#include "Engine/Components/IChangedToSoldier.h"
#include "Engine/Components/MiningState.h"
#include "stage/behavior/ITreeTaskProvider.h"
#include "stage/behavior/TreeTaskHandle.h"
#include "stage/core/Handle.h"

namespace stage {
class ParticleSystem;
class TreeTask;
}  // namespace stage
namespace Varnhold::Manager {
class IControlManager;
}
namespace Engine::Entities {
class Entity;
class Mine;
class Miner;
}  // namespace Engine::Entities

namespace Engine::Components {

class DamageDealer;
class FactionComponent;
class Move;
class Shootable;
class SkeletonAnimation;

class Mining : public stage::ComponentOf<Mining, EntityComponent>,
               public stage::ITreeTaskProvider,
               public IBeatable,
               public IChangedToSoldier {
 public:
  static constexpr const char* kTypeName = "Mining";
  // Squared distance in x and y at which an approach turns into a fight.
  static constexpr float kFightSquaredDistance = 2.0F;
  // Squared distance in x and y from the defence place that sends a stopped miner on again.
  static constexpr float kDefenseSettleSquared = 0.04F;
  // How far past its mine a walking miner may go before it turns back.
  static constexpr float kOvershoot = 1.0F;

  Mining() = default;
  // A copy keeps the template's settings; the state of a use starts afresh.
  Mining(const Mining& other);
  ~Mining() override;

  // Settings the level view gives every new miner from the "mine" record; upgrades add to them.
  [[nodiscard]] std::int32_t BagGolds() const { return bagGolds_; }
  void SetBagGolds(std::int32_t golds) { bagGolds_ = golds; }
  [[nodiscard]] std::int32_t GoldsEachDig() const { return goldsEachDig_; }
  void SetGoldsEachDig(std::int32_t golds) { goldsEachDig_ = golds; }
  [[nodiscard]] float TimeForEachDig() const { return timeForEachDig_; }
  void SetTimeForEachDig(float seconds) { timeForEachDig_ = seconds; }
  // Shown while the dig-speed booster is on; set on the template.
  void SetSpeedEffect(stage::ParticleSystem* effect);
  void SetIsCombo(bool combo) { isCombo_ = combo; }

  // Dig-speed multiplier from upgrades, 1 without them.
  float SkillDig = 1.0F;
  // The dig-speed booster's factor while it is on, 1 otherwise.
  [[nodiscard]] float BooseterDig() const { return booseterDig_; }
  [[nodiscard]] bool BoosterEnable() const { return boosterEnable_; }
  [[nodiscard]] std::int32_t CurrentGolds() const { return currentGolds_; }

  [[nodiscard]] MiningState State() const { return state_; }
  void SetState(MiningState state) { state_ = state; }
  [[nodiscard]] FightingState FightState() const { return fightState_; }
  [[nodiscard]] bool IsReachEnemyBase() const { return isReachEnemyBase_; }
  [[nodiscard]] Entities::Mine* MyMine() const { return myMine_.Get(); }

  // Only while "miner_attack" is on.
  void SetRage(bool rage);
  [[nodiscard]] bool GetIsRage() const { return isRage_; }
  // Only while "miner_change_soldier" is on; a change also enrages.
  void SetIsChangedToSoldier(bool changed);
  [[nodiscard]] bool GetIsChangedToSoldier() const { return isChangedToSoldier_; }
  [[nodiscard]] bool IsChangedToSoldier() const override { return isChangedToSoldier_; }

  // Chooses the mine and joins its list of miners.
  void SetMyMine(Entities::Mine* mine);
  // Leaves its mine's list and forgets it.
  void ReleaseMyMine();

  // Work tasks.
  void LookingForMine(stage::TreeTask& task);
  void StartMining(stage::TreeTask& task);
  [[nodiscard]] bool CheckCurrentBagIsFull() const;
  void BringGoldBackToStore(stage::TreeTask& task);
  bool StopCurrentAction();
  // Order tasks.
  void Retreat();
  [[nodiscard]] bool IsRetreat() const { return state_ == MiningState::Retreat; }
  [[nodiscard]] bool IsBeaten() const { return state_ == MiningState::Beaten; }
  virtual void MoveToDefensePosition(stage::TreeTask& task);
  void StopMovingToDefense();
  bool StopBattleAction();
  [[nodiscard]] bool IsDefense() const { return fightState_ == FightingState::Defense; }
  void Attack(stage::TreeTask& task);
  [[nodiscard]] bool IsInEnemyArea();
  // Fight tasks.
  bool FindNearestEnemy();
  virtual void PrepareToFight(stage::TreeTask& task);
  virtual void Fight(stage::TreeTask& task);
  [[nodiscard]] bool IsFight() const { return fightState_ == FightingState::Fight; }
  [[nodiscard]] bool IsPrepair() const { return fightState_ == FightingState::Prepair; }

  virtual void StopFighting();
  virtual void OnAfterShoot();
  void StopFightingImmediately();

  // What the miner's contact listener reports; virtual so that its rules can be watched alone.
  virtual void FoundMine();
  virtual void FoundBase();
  virtual void ReachEnemyBase();
  virtual void LeaveEnemyBase();
  virtual void RetreatByPassTheBase();
  virtual void StopAllTask();
  virtual void StopAnimation();
  // The peer's miner plays `animation` on its device (the enemy's miners here only).
  void UpdateAnimation(ActionAnimation animation);

  void BeBeaten() override;
  void EndBeaten() override;

  void RegisterTasks(stage::TreeTaskRegistry& registry) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  virtual void StartToFight();

 private:
  void Init();
  void SetupWeapon();
  // False when the work task must not go on: it then idles or has failed.
  bool CanWork(stage::TreeTask& task);
  void Digging(float deltaSeconds);
  void FollowDigBooster();
  void AddGoldToBag();
  void WalkToMine();
  void CheckOvershooting();
  // Ally on this device's left: every Ally miner outside online battles.
  [[nodiscard]] bool IsLeftHome() const;
  [[nodiscard]] bool IsEastOf(const Entities::Mine& mine) const;
  void StopForDefense();
  void Approach(stage::TreeTask& task, float minSquaredDistance);
  void StartToFightByCollision(Entities::Entity& target);
  void OnShoot();
  void Blow();
  [[nodiscard]] bool CanFight() const;
  void RemovePrepareMatch(Entities::Entity* target) const;

  void AnimationIdle();
  void AnimationGoBack();
  void AnimationGoOut();
  void AnimationWorking();
  // The working animation with `action`; told to the peer when `report`.
  void PlayWorking(ActionAnimation action, bool report);
  void RestartWorkingAnimation();
  // Our own miner of an online battle tells the peer what it plays, once per change.
  void SendAnimation(ActionAnimation animation);
  [[nodiscard]] bool IsOnlineAlly() const;

  [[nodiscard]] Varnhold::Manager::IControlManager* ControlManager() const;
  [[nodiscard]] float SquaredDistanceTo(const Entities::Entity& target) const;

  stage::Handle<stage::ParticleSystem> speedEffect_;
  std::int32_t bagGolds_ = 0;
  std::int32_t goldsEachDig_ = 0;
  float timeForEachDig_ = 0.0F;
  bool isCombo_ = false;

  std::int32_t currentGolds_ = 0;
  bool isRage_ = false;
  bool isChangedToSoldier_ = false;
  float booseterDig_ = 1.0F;
  MiningState state_ = MiningState::Idle;
  FightingState fightState_ = FightingState::Idle;
  bool minerAttack_ = false;
  bool minerChangeToSoldier_ = false;
  // Parts of the same object: they live as long as this component.
  Move* move_ = nullptr;
  Entities::Miner* me_ = nullptr;
  FactionComponent* faction_ = nullptr;
  Shootable* shootable_ = nullptr;
  DamageDealer* dealer_ = nullptr;
  SkeletonAnimation* skeletonAnimation_ = nullptr;
  stage::Handle<Entities::Mine> myMine_;
  float timeDigProgress_ = 0.0F;
  stage::TreeTaskHandle lookForTask_;
  stage::TreeTaskHandle diggingTask_;
  stage::TreeTaskHandle moveBackTask_;
  stage::TreeTaskHandle prepareFightTask_;
  stage::TreeTaskHandle moveToDefenseTask_;
  bool isChangeTarget_ = false;
  bool willStopFighting_ = false;
  bool boosterEnable_ = false;
  bool isAnimateWorking_ = false;
  ActionAnimation lastAnimation_ = ActionAnimation::None;
  stage::Handle<Entities::Entity> enemy_;
  bool isReachEnemyBase_ = false;
};

}  // namespace Engine::Components
