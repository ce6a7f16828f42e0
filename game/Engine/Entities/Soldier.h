// The base of every fighting unit: it wires the unit's health to its damage receiver, has the
// unit class build its weapon, and runs the fight cycle its behaviour tree asks for: find the
// nearest enemy, approach it, fight while the weapon shoots, stop. Unit classes override the
// weapon set-up, the animation choices and the approach.
#pragma once

#include "Engine/Components/ActionAnimation.h"
#include "Engine/Components/SoldierState.h"
#include "Engine/Entities/Entity.h"
#include "Engine/Entities/IFighter.h"
#include "stage/base/Event.h"
#include "stage/behavior/ITreeTaskProvider.h"
#include "stage/behavior/TreeTaskHandle.h"
#include "stage/core/Handle.h"
#include "stage/core/Vector.h"

namespace stage {
class TreeTask;
}
namespace Engine::Components {
class DamageDealer;
class DamageReceiver;
class FactionComponent;
class Health;
class Move;
class Shootable;
class SkeletonAnimation;
class Soldiering;
}  // namespace Engine::Components

namespace Engine::Entities {

class Soldier : public EntityOf<Soldier>, public IFighter, public stage::ITreeTaskProvider {
 public:
  static constexpr const char* kTypeName = "Soldier";
  // The local player outside online battles.
  static constexpr int PLAYER1 = 1;
  // The squared distance a plain soldier engages from (about 1.41 units).
  static constexpr float kMeleeEngageDistance = 2.0F;
  // Half the width of the band about the battle's centre in which a unit keeps its last answer.
  static constexpr float kEnemyAreaBand = 4.0F;
  // How far a knock-back throws a unit, in x.
  static constexpr float kThrowDistance = 3.0F;

  Soldier() = default;
  // A copy is a fresh unit of the same kind: no target, no running task, heard by nobody.
  Soldier(const Soldier& other) : EntityOf(other), IFighter(other), ITreeTaskProvider(other) {}

  stage::Event<> EventShootBegan;

  // Switches from "behavior_config_v2", read when the unit joins a world.
  bool IsCombo = false;
  bool IsBeatenThrown = false;
  bool IsAttackRandomY = false;
  // The unit's place in its side's defence formation.
  stage::Vector3 DefensePosition{};
  // A stop was asked for; the next OnAfterShoot serves it.
  bool WillStopFighting = false;

  // Parts of the same object, cached when the unit joins a world (null before, or when missing).
  [[nodiscard]] Components::FactionComponent* Faction() const { return faction_; }
  [[nodiscard]] Components::Soldiering* soldiering() const { return soldiering_; }
  [[nodiscard]] Components::SkeletonAnimation* skeletonAnimation() const { return skeletonAnimation_; }
  [[nodiscard]] Components::Shootable* shootable() const { return shootable_; }
  void SetShootable(Components::Shootable* shootable) { shootable_ = shootable; }
  [[nodiscard]] Components::Health* health() const { return health_; }
  // Looked up on first use when not cached yet.
  [[nodiscard]] Components::Move* Move();
  [[nodiscard]] Components::DamageDealer* dealer() const { return dealer_; }
  [[nodiscard]] Components::DamageReceiver* receiver() const { return receiver_; }

  // The current target (a healer's: the ally it heals); null once it is gone.
  [[nodiscard]] Entity* Enemy() const { return enemy_.Get(); }
  void SetEnemy(Entity* enemy) { enemy_ = enemy; }
  [[nodiscard]] bool HasLiveEnemy() const;

  [[nodiscard]] bool IsPvP() const { return isPvp_; }
  [[nodiscard]] int PlayerId() const { return playerId_; }
  [[nodiscard]] bool IsAlly() const;
  // Driven on this device: offline, or the local player's side online.
  [[nodiscard]] bool CanUpdate() const;

  // Tree tasks.
  [[nodiscard]] bool IsFight() const override;
  [[nodiscard]] bool IsPrepair() const;
  [[nodiscard]] bool IsBeaten() const;
  [[nodiscard]] bool IsGuard() const { return false; }
  // Beyond the band about the centre on the enemy's side; inside it, the last answer.
  bool IsInEnemyArea();
  bool FindNearestEnemy();
  virtual void PrepareToFight(stage::TreeTask& task);
  virtual void Fight(stage::TreeTask& task);

  virtual void Init();
  // Replays an animation the online peer announced for this (remote) unit.
  virtual void UpdateAnimation(Components::ActionAnimation animation);
  virtual void OnUpdate(float deltaSeconds);
  virtual void AnimationMove() {}
  virtual void AnimationRunning() {}
  virtual void AnimationAttackRunning() {}
  virtual void AnimationMoveDefense() {}
  virtual void AnimationMoveSlowly() {}
  // Tells the online peer, in an online battle; nothing otherwise.
  virtual void SendAnimation(Components::ActionAnimation animation);
  // Replays the peer's attack on `enemy`; the unit classes play it.
  virtual void FightFromInformation(Entity& /*enemy*/, Components::ActionAnimation /*animation*/) {}
  // Each unit class builds its weapon and hands it to the Shootable.
  virtual void SetupWeapon() {}
  virtual void AnimationIdle();
  virtual void AnimationPushUp();
  virtual void AnimationRelax();
  virtual void AnimationVictory();
  virtual void AnimationFall();
  virtual void AnimationStun();
  virtual void AnimationThrow();
  virtual void StopAnimation();
  virtual void StartToFight();
  virtual void StopFighting();
  // The end of every attack animation: serves a pending stop.
  virtual void OnAfterShoot();

  void MoveToDefensePosition(stage::Vector3 position) override;
  // Approaches the target until within `minDistance` (squared), then fights; `task` runs until
  // then and is completed by the fight's start or a stop.
  void MoveToEnemyForFight(stage::TreeTask& task, float minDistance);
  void StartToFightByMoveToDestination();
  void StartToFightByCollision(Entity& enemyHit);
  void Shoot();
  void StopFightingImmediately();
  void StopAllTask();
  // The knock-back of this unit away from `fromWhom` (the attacker's local position).
  void ThrowMe(stage::Vector3 fromWhom);
  // Developer command, with no caller in the game: a knock-back away from the world origin.
  virtual void ForceThrow() { ThrowMe(stage::Vector3{}); }
  void ThrowEnemy();
  [[nodiscard]] bool IsStanding();
  // Online, a local unit's attack on `enemy` is told to the peer by the enemy's online id.
  void SendFightInformation(const Entity& enemy, Components::ActionAnimation animation);
  void GetBehaviourConfig();

  void RegisterTasks(stage::TreeTaskRegistry& registry) override;

 protected:
  void OnCreate() override;

  // Plays `action` once or looped when the unit is driven here; true when it started.
  bool PlayLocal(Components::ActionAnimation action, bool loop);
  // Completes the running approach, when there is one.
  void CompletePrepareFight(bool success);
  // The squared x-y distance to the target; 0 without one.
  [[nodiscard]] float SquaredDistanceToEnemy() const;
  void RemovePrepairMatch();
  // Writes the State of the unit's Soldiering, when it has one.
  void SetState(Components::SoldierState state);

 private:
  [[nodiscard]] bool CanFight() const;
  [[nodiscard]] Components::SoldierState StateOrIdle() const;

  Components::FactionComponent* faction_ = nullptr;
  Components::Soldiering* soldiering_ = nullptr;
  Components::SkeletonAnimation* skeletonAnimation_ = nullptr;
  Components::Shootable* shootable_ = nullptr;
  Components::Health* health_ = nullptr;
  Components::Move* move_ = nullptr;
  bool isPvp_ = false;
  bool isChangeTarget_ = false;
  Components::DamageDealer* dealer_ = nullptr;
  Components::DamageReceiver* receiver_ = nullptr;
  stage::Handle<Entity> enemy_;
  stage::TreeTaskHandle prepareFightTask_;
  int playerId_ = PLAYER1;
  stage::ScopedConnection weaponShootBegan_;
};

}  // namespace Engine::Entities
