// The swordsman: slashes and stabs, a combo slash whose third hit throws the enemy back, and a
// jumping strike on every attack while its army attacks.
#pragma once

#include <cstdint>

#include "Engine/Entities/Soldier.h"

namespace Engine::Entities {

class Sword final : public EntityOf<Sword, Soldier> {
 public:
  static constexpr const char* kTypeName = "Sword";
  // Besides the combo's third hit, each hit throws with a chance of one in this many.
  static constexpr int kThrowChance = 20;
  static constexpr std::int32_t kComboThrowHit = 3;

  Sword() = default;
  // A copy is a fresh swordsman: first attack to come, no combo count.
  Sword(const Sword& other) : EntityOf(other) {}

  void AnimationMove() override;
  void AnimationRunning() override;
  void AnimationAttackRunning() override;
  void AnimationMoveDefense() override;
  void AnimationMoveSlowly() override;
  void FightFromInformation(Entity& enemy, Components::ActionAnimation animation) override;
  void SetupWeapon() override;
  // Until its first blow lands it engages a target even behind its base.
  void PrepareToFight(stage::TreeTask& task) override;

  void OnShoot();
  void TakeDamageMelee();
  void PrepareToFirstFight(stage::TreeTask& task);

  [[nodiscard]] bool IsFirstAttack() const { return isFirstAttack_; }
  [[nodiscard]] std::int32_t Combo() const { return combo_; }

 private:
  [[nodiscard]] Components::ActionAnimation StrikeAction() const;

  bool isFirstAttack_ = true;
  std::int32_t combo_ = 0;
};

}  // namespace Engine::Entities
