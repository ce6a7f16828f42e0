// The giant: a heavy area attacker whose blow reaches every enemy about its attack effect, or,
// against a target close by, a smaller circle about the target; soldiers hit fall or, by its
// closest blow, are thrown back after the damage.
#pragma once

#include "Engine/Entities/Soldier.h"
#include "stage/core/Handle.h"
#include "stage/core/Vector.h"

namespace stage {
class Object;
}

namespace Engine::Entities {

class Giant final : public EntityOf<Giant, Soldier> {
 public:
  static constexpr const char* kTypeName = "Giant";
  // The squared distance it engages from (3 units).
  static constexpr float kEngageDistance = 9.0F;
  static constexpr float kWideRadius = 2.5F;

  Giant() = default;
  // A copy keeps the effect of its own template copy; the radius starts over.
  Giant(const Giant& other) : EntityOf(other), attackEffect_(other.attackEffect_) {}

  void AnimationMove() override;
  void AnimationRunning() override;
  void AnimationAttackRunning() override;
  void AnimationMoveSlowly() override;
  void FightFromInformation(Entity& enemy, Components::ActionAnimation animation) override;
  void SetupWeapon() override;
  // No behind-the-base test.
  void PrepareToFight(stage::TreeTask& task) override;

  void OnShoot();
  void ShowAttackEffect(Components::ActionAnimation action);
  // Developer command, with no caller in the game: plays one of its attacks (Attack1_1,
  // Attack1_2, Attack1, Attack2, Attack3) with its effect at the blow, hurting nobody.
  void ShowAttack(Components::ActionAnimation action);
  void TakeDamageMelee(Components::ActionAnimation action, stage::Vector3 target);

  // The particle object in front of the giant, set on the template.
  void SetAttackEffect(stage::Object* effect) { attackEffect_ = effect; }
  // The radius of the last blow.
  [[nodiscard]] float CurrentRange() const { return currentRange_; }

 private:
  stage::Handle<stage::Object> attackEffect_;
  float currentRange_ = 1.0F;
};

}  // namespace Engine::Entities
