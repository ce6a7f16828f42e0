// A soldier's movement under the army's order, offered to its behaviour tree: idle, go to and
// hold the defence position, attack towards the enemy (on a random lane when switched on),
// retreat home, and the reactions to the enemy base and its own rear area. It holds the
// soldier's State, which the fight cycle and the knock-back also write.
#pragma once

#include "Engine/Components/EntityComponent.h"
#include "Engine/Components/IBeatable.h"
#include "Engine/Components/SoldierState.h"
#include "stage/behavior/ITreeTaskProvider.h"
#include "stage/behavior/TreeTaskHandle.h"
#include "stage/tween/Tween.h"

namespace stage {
class TreeTask;
}
namespace Engine::Entities {
class Soldier;
}

namespace Engine::Components {

class FactionComponent;
class Move;

class Soldiering : public stage::ComponentOf<Soldiering, EntityComponent>,
                   public IBeatable,
                   public stage::ITreeTaskProvider {
 public:
  static constexpr const char* kTypeName = "Soldiering";
  // Seconds of engine time a soldier turned back at the enemy base walks home before it heads
  // for the enemy again.
  static constexpr double kReadvanceSeconds = 5.0;
  // The lanes an attack may take, as a height above the ground line.
  static constexpr float kMaxAttackY = 4.0F;
  // A defence position nearer than this (squared) is reached already.
  static constexpr float kDefenseReachedSquared = 0.04F;
  // Idle seconds before the first push-up, [min, max) whole seconds, and between later ones.
  static constexpr int kFirstPushUpMin = 5;
  static constexpr int kFirstPushUpMax = 20;
  static constexpr int kNextPushUpMin = 10;
  static constexpr int kNextPushUpMax = 20;

  Soldiering() = default;
  // A copy starts in the copied state with no running task, lane or pending re-advance.
  Soldiering(const Soldiering& other)
      : ComponentOf(other), IBeatable(other), ITreeTaskProvider(other), State(other.State) {}

  SoldierState State = SoldierState::Idle;
  bool IsReachEnemyBase = false;

  // Tree tasks.
  void Idle();
  virtual void MoveToDefensePosition(stage::TreeTask& task);
  void StopMovingToDefense();
  bool StopCurrentAction();
  void Retreat();
  // Fails at the enemy base, where the soldier turns back for a while.
  bool Attack();
  bool IsDefense();
  bool IsRetreat();
  [[nodiscard]] bool IsAttack() const;

  void StopForDefense();
  void MoveToNewDestinationPosition();
  void ReachEnemyBase();
  void LeaveEnemyBase() { IsReachEnemyBase = false; }
  void ReachRearArea();
  void RetreatByPassTheBase();
  void LeavingRearArea();
  void StopAllTask() { StopCurrentAction(); }
  void ResetHadY() { isHadY_ = false; }
  [[nodiscard]] float AttackY() const { return attackY_; }
  [[nodiscard]] bool HadY() const { return isHadY_; }

  // The knock-back: every task stops and the soldier is Beaten until it lands.
  void BeBeaten() override;
  void EndBeaten() override;

  void RegisterTasks(stage::TreeTaskRegistry& registry) override;

 protected:
  void OnCreate() override;

 private:
  // Parts of the same object, found on first use: they may be added after this component.
  [[nodiscard]] Entities::Soldier* Me();
  [[nodiscard]] Move* move();
  [[nodiscard]] FactionComponent* Faction();
  [[nodiscard]] bool IsAtDefensePosition();
  void RandomPushUp(float deltaSeconds);
  void CompleteDefenseTask();
  // One re-advance at a time, tied to this use of the object; Attack waits for it.
  void ScheduleReadvance();
  // Towards the enemy, on the chosen lane when there is one.
  void Advance(Move& mover) const;
  void TakeMiddleLine();

  Move* move_ = nullptr;
  Entities::Soldier* me_ = nullptr;
  FactionComponent* faction_ = nullptr;
  stage::TreeTaskHandle MoveToDefenseTask;
  float timeForPushUp_ = 0.0F;
  float timeForPushUpProgress_ = 0.0F;
  float attackY_ = 0.0F;
  bool isHadY_ = false;
  stage::Tween readvance_;
};

}  // namespace Engine::Components
