/*
 * Carries out the giant's area attacks. The weapon calls OnShoot, which settles the damage bonus
 * and the animation, then hands PlayAttack a callback for the blow. That callback runs
 * ShowAttackEffect before TakeDamageMelee, and the order matters: the first leaves the radius in
 * currentRange_ and the second strikes with it.
 */
#include "Engine/Entities/Giant.h"

#include "Engine/Components/DamageDealer.h"
#include "Engine/Components/Shootable.h"
#include "Engine/Components/SkeletonAnimation.h"
#include "Engine/Entities/AreaAttack.h"
#include "Engine/Entities/UnitAttack.h"
#include "Engine/Strategy/Weapon/UnitWeapons.h"
#include "stage/base/Random.h"
#include "stage/behavior/TreeTask.h"
#include "stage/core/Object.h"

namespace Engine::Entities {

using Components::ActionAnimation;

void Giant::AnimationMove() {
  if (!CanUpdate()) return;
  UnitAttack::Play(*this, ActionAnimation::Walk, true);
  SendAnimation(ActionAnimation::Walk);
}

void Giant::AnimationRunning() { UnitAttack::PlaySent(*this, ActionAnimation::Running); }

void Giant::AnimationAttackRunning() { UnitAttack::PlaySent(*this, ActionAnimation::Attack_Running); }

void Giant::AnimationMoveSlowly() { AnimationMove(); }

void Giant::SetupWeapon() {
  if (shootable() != nullptr) Strategy::Weapon::SetupMeleeWeapon(*shootable(), [this] { OnShoot(); });
}

void Giant::OnShoot() {
  if (!CanUpdate() || UnitAttack::StopWithoutTarget(*this)) return;
  // A strike cut short never reached its end: its bonus must not stay on later blows.
  UnitAttack::SetCustomDamage(*this, 0.0F);
  ActionAnimation fallback =
      stage::Random::Shared().Range(0, 2) == 0 ? ActionAnimation::Attack1 : ActionAnimation::Attack2;
  // A strike that is due sets the bonus and resets the striker, so the next blow does not count as
  // one too. Attack_Running is still only a fallback: the bonus holds whichever animation is
  // chosen below.
  if (UnitAttack::IsStrikeNow(*this)) {
    UnitAttack::SetCustomDamage(*this, UnitAttack::kStrikeDamage);
    ResetStriker();
    fallback = ActionAnimation::Attack_Running;
  }
  // The position is copied into the callback, so the blow is aimed at where the enemy stood when
  // the attack began, not where it has moved by the hit.
  const stage::Vector3 target = Enemy()->GetTransform().LocalPosition();
  const ActionAnimation action = AreaAttack::ChooseActionAnimation(GetTransform().LocalPosition().x, target, fallback);
  UnitAttack::PlayAttack(*this, action, [this, action, target] {
    ShowAttackEffect(action);
    TakeDamageMelee(action, target);
  });
}

void Giant::ShowAttack(ActionAnimation action) {
  UnitAttack::PlayAttack(*this, action, [this, action] { ShowAttackEffect(action); });
}

void Giant::ShowAttackEffect(ActionAnimation action) {
  // A close attack returns before the particle effect is played and keeps the small radius; other
  // attacks play it and use kWideRadius.
  if (AreaAttack::IsCloseAttack(action)) {
    currentRange_ = AreaAttack::kCloseRadius;
    return;
  }
  AreaAttack::PlayEffect(attackEffect_);
  currentRange_ = kWideRadius;
}

void Giant::TakeDamageMelee(ActionAnimation action, stage::Vector3 target) {
  const auto reached = AreaAttack::Strike(*this, attackEffect_.Get(), currentRange_, target);
  // With no result from the strike there is neither damage nor knock-down.
  if (!reached) return;
  // The giant's blow lands before its victims are knocked about.
  dealer()->AddReceivers(*reached, shootable()->GetDamage());
  AreaAttack::KnockDown(*this, *reached, action == ActionAnimation::Attack1_1);
}

void Giant::PrepareToFight(stage::TreeTask& task) {
  if (!HasLiveEnemy() || dealer() == nullptr || !IsAlive()) {
    task.Fail();
    return;
  }
  MoveToEnemyForFight(task, kEngageDistance);
}

// Shows an attack decided elsewhere. The callback only calls ShowAttackEffect, so no damage is
// dealt from here, and the enemy is stored even when the method then returns early.
void Giant::FightFromInformation(Entity& enemy, ActionAnimation animation) {
  SetEnemy(&enemy);
  if (!HasLiveEnemy() || skeletonAnimation() == nullptr) return;
  const ActionAnimation action = AreaAttack::ChooseActionAnimation(GetTransform().LocalPosition().x,
                                                                   enemy.GetTransform().LocalPosition(), animation);
  skeletonAnimation()->SetAnimation(
      action, false, [this, action] { ShowAttackEffect(action); }, nullptr, 0.0F);
}

}  // namespace Engine::Entities
