// The boss of boss levels: a heavy area attacker like the giant, with a stomp on every sixth
// blow; soldiers it hits are knocked about before the damage lands.
#pragma once

#include "Engine/Entities/Soldier.h"
#include "Engine/Entities/StompCycle.h"
#include "stage/core/Handle.h"
#include "stage/core/Vector.h"

namespace stage {
class Object;
}

namespace Engine::Entities {

class Boss final : public EntityOf<Boss, Soldier> {
 public:
  static constexpr const char* kTypeName = "Boss";
  // The squared distance it engages from (about 4.47 units).
  static constexpr float kEngageDistance = 20.0F;
  static constexpr float kBlowRadius = 2.0F;
  static constexpr float kStompRadius = 4.0F;

  Boss() = default;
  // A copy keeps the effects of its own template copy; the count of blows starts over.
  Boss(const Boss& other) : EntityOf(other), attackEffect_(other.attackEffect_), footEffect_(other.footEffect_) {}

  void AnimationMove() override;
  void AnimationMoveSlowly() override;
  void SetupWeapon() override;
  void PrepareToFight(stage::TreeTask& task) override;

  void OnShoot();
  void ShowAttackEffect(Components::ActionAnimation action);
  // Developer command, with no caller in the game: plays one of its attacks (Attack1_1,
  // Attack1_2, Attack1, Attack2, Attack3) with its effect at the blow, hurting nobody.
  void ShowAttack(Components::ActionAnimation action);
  void TakeDamageMelee(Components::ActionAnimation action, stage::Vector3 target);

  // Particle objects set on the template: the blow's in front of the boss, the stomp's.
  void SetAttackEffect(stage::Object* effect) { attackEffect_ = effect; }
  void SetFootEffect(stage::Object* effect) { footEffect_ = effect; }
  [[nodiscard]] float CurrentRange() const { return currentRange_; }
  [[nodiscard]] std::int32_t NumAttack() const { return stomps_.NumAttack(); }

 private:
  stage::Handle<stage::Object> attackEffect_;
  stage::Handle<stage::Object> footEffect_;
  StompCycle stomps_;
  float currentRange_ = kBlowRadius;
};

}  // namespace Engine::Entities
