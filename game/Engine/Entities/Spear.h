// The spearman: stabs, a running strike, and a shield that blocks blows with its own sound and
// pose.
#pragma once

#include "Engine/Entities/Soldier.h"

namespace Engine::Entities {

class Spear final : public EntityOf<Spear, Soldier> {
 public:
  static constexpr const char* kTypeName = "Spear";

  Spear() = default;
  Spear(const Spear& other) : EntityOf(other) {}

  void Init() override;
  void UpdateAnimation(Components::ActionAnimation animation) override;
  void AnimationMove() override;
  void AnimationRunning() override;
  void AnimationAttackRunning() override;
  void AnimationMoveDefense() override;
  void AnimationMoveSlowly() override;
  void FightFromInformation(Entity& enemy, Components::ActionAnimation animation) override;
  void SetupWeapon() override;

  void OnShoot();
  void TakeDamageMelee();
  // A blow the shield blocked.
  void DefenseDamage();
};

}  // namespace Engine::Entities
