/*
 * Chooses a melee unit's attacks and follows up the blows that land. The weapon calls OnShoot,
 * which picks a slash, stab, combo or strike and turns to the target; TakeDamageMelee then runs at
 * the animation's hit, counts the blow and may throw the enemy. The first blow dealt also clears
 * isFirstAttack_, which moves PrepareToFight from its own check to Soldier's.
 */
#include "Engine/Entities/Sword.h"

#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/Move.h"
#include "Engine/Components/Shootable.h"
#include "Engine/Components/SkeletonAnimation.h"
#include "Engine/Entities/UnitAttack.h"
#include "Engine/Strategy/Weapon/UnitWeapons.h"
#include "stage/base/Random.h"
#include "stage/behavior/TreeTask.h"
#include "stage/core/Object.h"

namespace Engine::Entities {

using Components::ActionAnimation;

namespace {

// Asks the skeleton what it holds, so units with different animation sets can share the code.
// Without a skeleton the answer is `otherwise`.
ActionAnimation Either(const Soldier& unit, ActionAnimation preferred, ActionAnimation otherwise) {
  const Components::SkeletonAnimation* skeleton = unit.skeletonAnimation();
  return skeleton != nullptr && skeleton->HadAnimation(preferred) ? preferred : otherwise;
}

}  // namespace

void Sword::AnimationMove() { UnitAttack::PlayLocalSent(*this, ActionAnimation::Run); }

void Sword::AnimationRunning() {
  UnitAttack::PlaySent(*this, Either(*this, ActionAnimation::Running, ActionAnimation::Run));
}

void Sword::AnimationAttackRunning() { UnitAttack::PlaySent(*this, StrikeAction()); }

void Sword::AnimationMoveDefense() {
  UnitAttack::PlaySent(*this, IsAtFront() ? ActionAnimation::Defense_run1 : ActionAnimation::Defense_run2);
}

void Sword::AnimationMoveSlowly() { UnitAttack::PlayLocalSent(*this, ActionAnimation::Run); }

ActionAnimation Sword::StrikeAction() const {
  return Either(*this, ActionAnimation::Attack_Running, ActionAnimation::Jump_slash);
}

void Sword::SetupWeapon() {
  if (shootable() != nullptr) Strategy::Weapon::SetupMeleeWeapon(*shootable(), [this] { OnShoot(); });
}

void Sword::OnShoot() {
  if (UnitAttack::StopWithoutTarget(*this)) return;
  // A strike cut short never reached its end: its bonus must not stay on later blows.
  UnitAttack::SetCustomDamage(*this, 0.0F);
  ActionAnimation action = ActionAnimation::Slash;
  if (IsCombo && !IsPvP()) {
    action = ActionAnimation::SlashCombo;
    // The count starts again with each combo slash so that its landed hits number 1, 2, 3 and the
    // third meets kComboThrowHit. Left at 5, it would run on to 6, 7, 8 and miss it.
    combo_ = 0;
  } else if (stage::Random::Shared().Range(0, 3) != 0) {
    action = ActionAnimation::Stab;
  }
  Components::Move* mover = Move();
  // A strike overrides the action chosen above. The strike flag is not reset here, so the
  // following attacks can be strikes too while the attack command stands.
  if (UnitAttack::IsStrikeNow(*this)) {
    action = StrikeAction();
    if (mover != nullptr) mover->JumpToSlash();
    UnitAttack::SetCustomDamage(*this, UnitAttack::kStrikeDamage);
  }
  if (mover != nullptr) {
    mover->StopMoving();
    // Enemy() needs no null check here, since StopWithoutTarget has already returned for a unit
    // without a live one.
    mover->FaceToPoint(Enemy()->GetTransform().LocalPosition());
  }
  UnitAttack::PlayAttack(*this, action, [this] { TakeDamageMelee(); });
}

void Sword::TakeDamageMelee() {
  // A blow that was not dealt leaves the combo count and the first-attack flag as they were.
  if (!UnitAttack::TakeDamageMelee(*this)) return;
  isFirstAttack_ = false;
  ++combo_;
  if (combo_ == kComboThrowHit || stage::Random::Shared().Range(0, kThrowChance) == 0) ThrowEnemy();
}

void Sword::PrepareToFight(stage::TreeTask& task) {
  if (isFirstAttack_) {
    PrepareToFirstFight(task);
  } else {
    Soldier::PrepareToFight(task);
  }
}

void Sword::PrepareToFirstFight(stage::TreeTask& task) {
  if (!HasLiveEnemy() || dealer() == nullptr || !IsAlive()) {
    task.Fail();
    return;
  }
  MoveToEnemyForFight(task, kMeleeEngageDistance);
}

void Sword::FightFromInformation(Entity& enemy, ActionAnimation animation) {
  SetEnemy(&enemy);
  // Tested after SetEnemy, so HasLiveEnemy judges the new target and not the previous one.
  if (Faction() == nullptr || Faction()->Faction() != FactionType::Enemy || !HasLiveEnemy()) return;
  if (animation == ActionAnimation::Jump_slash && Move() != nullptr) Move()->JumpToSlash();
  // No hit callback is passed: the replay shows the attack but deals no damage from here.
  UnitAttack::Play(*this, animation, false);
}

}  // namespace Engine::Entities
