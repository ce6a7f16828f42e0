/*
 * Runs the boss's blow in two stages. OnShoot chooses the attack and starts it through
 * UnitAttack::PlayAttack, whose callback first shows the effect and then deals the damage. That
 * order matters, because ShowAttackEffect sets currentRange_ and TakeDamageMelee reads it.
 */
#include "Engine/Entities/Boss.h"

#include "Engine/Components/DamageDealer.h"
#include "Engine/Components/Shootable.h"
#include "Engine/Entities/AreaAttack.h"
#include "Engine/Entities/UnitAttack.h"
#include "Engine/Strategy/Weapon/UnitWeapons.h"
#include "stage/base/Random.h"
#include "stage/behavior/TreeTask.h"
#include "stage/core/Object.h"

namespace Engine::Entities {

using Components::ActionAnimation;

void Boss::AnimationMove() { UnitAttack::Play(*this, ActionAnimation::Walk, true); }

void Boss::AnimationMoveSlowly() { AnimationMove(); }

void Boss::SetupWeapon() {
  if (shootable() != nullptr) Strategy::Weapon::SetupMeleeWeapon(*shootable(), [this] { OnShoot(); });
}

void Boss::OnShoot() {
  if (UnitAttack::StopWithoutTarget(*this)) return;
  const ActionAnimation drawn =
      stage::Random::Shared().Range(0, 2) == 0 ? ActionAnimation::Attack1 : ActionAnimation::Attack2;
  // The position is copied into the callback, so the blow is aimed at where the target stood when
  // the attack began, even if it has moved since.
  const stage::Vector3 target = Enemy()->GetTransform().LocalPosition();
  const ActionAnimation action =
      AreaAttack::ChooseActionAnimation(GetTransform().LocalPosition().x, target, stomps_.NextBlow(drawn));
  UnitAttack::PlayAttack(*this, action, [this, action, target] {
    ShowAttackEffect(action);
    TakeDamageMelee(action, target);
  });
}

void Boss::ShowAttack(ActionAnimation action) {
  UnitAttack::PlayAttack(*this, action, [this, action] { ShowAttackEffect(action); });
}

void Boss::ShowAttackEffect(ActionAnimation action) {
  if (AreaAttack::IsCloseAttack(action)) {
    currentRange_ = AreaAttack::kCloseRadius;
  } else if (action == ActionAnimation::Attack3) {
    AreaAttack::PlayEffect(footEffect_);
    currentRange_ = kStompRadius;
  } else {
    AreaAttack::PlayEffect(attackEffect_);
    // This radius of 2 just meets AreaAttack::kEffectCentredRadius, so the blow is centred on the
    // effect; the close radius of 1 keeps it on the target.
    currentRange_ = kBlowRadius;
  }
}

void Boss::TakeDamageMelee(ActionAnimation action, stage::Vector3 target) {
  const auto reached = AreaAttack::Strike(*this, attackEffect_.Get(), currentRange_, target);
  if (!reached) return;
  // Unlike the giant's, the boss's victims are knocked about before the damage lands.
  AreaAttack::KnockDown(*this, *reached, action == ActionAnimation::Attack1_1);
  // Both pointers are used unchecked because Strike gives a value only when they exist.
  dealer()->AddReceivers(*reached, shootable()->GetDamage());
}

void Boss::PrepareToFight(stage::TreeTask& task) {
  const Entity* enemy = Enemy();
  if (enemy == nullptr || !enemy->IsAlive() || enemy->IsBehindBase() || dealer() == nullptr || !IsAlive()) {
    task.Fail();
    return;
  }
  MoveToEnemyForFight(task, kEngageDistance);
}

}  // namespace Engine::Entities
