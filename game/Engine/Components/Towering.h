// The archer-tower garrison: an archer that takes its post at a tower slot while its army falls
// back, shoots the nearest enemy in range from there, and walks home (the towers then wait
// again) once the army stops retreating. Its behaviour tree calls the tasks below by name.
#pragma once

#include <cstdint>

#include "Engine/Components/ActionAnimation.h"
#include "Engine/Components/EntityComponent.h"
#include "Engine/Entities/IFighter.h"
#include "stage/behavior/ITreeTaskProvider.h"
#include "stage/behavior/TreeTaskHandle.h"
#include "stage/core/Handle.h"
#include "stage/core/Vector.h"

namespace stage {
class TreeTask;
}
namespace Engine::Entities {
class ArcherTower;
class Entity;
}  // namespace Engine::Entities

namespace Engine::Components {

class DamageDealer;
class FactionComponent;
class Move;
class Shootable;
class SkeletonAnimation;

class Towering final : public stage::ComponentOf<Towering, EntityComponent>,
                       public stage::ITreeTaskProvider,
                       public Entities::IFighter {
 public:
  static constexpr const char* kTypeName = "Towering";
  static constexpr const char* kArrowTemplate = "Prefabs/Entities/Arrow";
  // Where arrows start, from the garrison's own position: ahead of it towards the enemy, the x
  // mirrored for the Enemy side.
  static constexpr stage::Vector3 kShootOffset{0.9F, 0.95F, 0.2F};

  enum class TowerState : std::int32_t { Idle = 0, Retreat = 1, Defense = 2, Fight = 3 };

  Towering() = default;
  // A copy starts afresh in Retreat; it finds its own parts and builds its own weapon.
  Towering(const Towering& other) : ComponentOf(other) {}

  [[nodiscard]] TowerState State() const { return state_; }
  [[nodiscard]] Entities::Entity* Enemy() const { return enemy_.Get(); }

  // Tree tasks.
  [[nodiscard]] bool IsWait() const;
  [[nodiscard]] bool IsRetreat() const { return state_ == TowerState::Retreat; }
  [[nodiscard]] bool IsDefense() const { return state_ == TowerState::Defense; }
  [[nodiscard]] bool IsFight() const override { return state_ == TowerState::Fight; }
  // Always true: ends the walk to the slot, stops and stands idle.
  bool StopCurrentAction();
  // Switches the side's towers off, stops shooting and walks home.
  void Retreat();
  // Walks to the tower slot; the run ends on arrival.
  void MoveToDefensePosition(stage::TreeTask& task);
  [[nodiscard]] bool FindNearestEnemy();
  // Fails without a target; with a live one it joins the fight and shoots. Succeeds otherwise,
  // also when the target has died meanwhile.
  bool Fight();

  // The home-bound archer reached the rear area (told only while it retreats).
  void ReachRearArea();
  // The fight ended (also when the fight manager drops the match).
  void StopFighting();
  // The peer's garrison shot at `target` on its device: the shot is shown here, harmless.
  void FightFromInformation(Entities::Entity& target, ActionAnimation animation);
  // The peer's garrison plays `animation` on its device.
  void UpdateAnimation(ActionAnimation animation);
  [[nodiscard]] stage::Vector3 GetShootPosition() const;

  void RegisterTasks(stage::TreeTaskRegistry& registry) override;

 protected:
  void OnCreate() override;

 private:
  void Init();
  void SetupWeapon();
  // Arrival at the slot.
  void StopForDefense();
  void Shoot();
  // The weapon reloaded: face the target and play the shot.
  void OnShoot();
  void AnimationIdle();
  void AnimationMove();
  // The shot at the target and then the aim.
  void PlayShot();
  // The local garrison of an online battle tells the peer what it plays.
  void SendAnimation(ActionAnimation animation) const;
  // The remote garrison of an online battle: replayed, never driven from here.
  [[nodiscard]] bool IsRemote() const;
  [[nodiscard]] bool IsEnemySide() const;

  TowerState state_ = TowerState::Retreat;
  // Parts of the same object, cached when the garrison joins a world.
  Entities::ArcherTower* me_ = nullptr;
  Move* move_ = nullptr;
  SkeletonAnimation* skeletonAnimation_ = nullptr;
  FactionComponent* faction_ = nullptr;
  DamageDealer* dealer_ = nullptr;
  Shootable* shootable_ = nullptr;
  stage::TreeTaskHandle moveToDefenseTask_;
  stage::Handle<Entities::Entity> enemy_;
  bool isPvp_ = false;
};

}  // namespace Engine::Components
