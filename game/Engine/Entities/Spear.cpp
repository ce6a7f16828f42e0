/*
 * Plays a melee unit's moves and blows, mostly through the UnitAttack helpers. SetupWeapon hands
 * OnShoot to the weapon; OnShoot picks a stab or the strike and passes TakeDamageMelee on as the
 * hit, so damage falls with the animation and not when the weapon fires. A separate path starts at
 * the damage receiver, whose defense callback plays the block sound and pose.
 */
#include "Engine/Entities/Spear.h"

#include "Engine/Components/DamageReceiver.h"
#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/Move.h"
#include "Engine/Components/Shootable.h"
#include "Engine/Components/SkeletonAnimation.h"
#include "Engine/Entities/UnitAttack.h"
#include "Engine/Strategy/Weapon/UnitWeapons.h"
#include "stage/base/Random.h"
#include "stage/core/Object.h"

namespace Engine::Entities {

using Components::ActionAnimation;

void Spear::Init() {
  Soldier::Init();
  if (receiver() != nullptr) receiver()->SetOnDefense([this] { DefenseDamage(); });
}

void Spear::DefenseDamage() {
  UnitAttack::PlaySound(Varnhold::Manager::Audio::Defense, GetTransform());
  // The sound is heard for every block, but the pose needs a unit driven here, and it is sent only
  // once it has really started.
  if (CanUpdate() && UnitAttack::Play(*this, ActionAnimation::Defend, false)) SendAnimation(ActionAnimation::Defend);
}

void Spear::UpdateAnimation(ActionAnimation animation) {
  if (animation != ActionAnimation::Defend) {
    Soldier::UpdateAnimation(animation);
    return;
  }
  // Defend never reaches the base class. It is forced onto an Enemy unit's skeleton and dropped
  // for other factions or a unit without one.
  if (Faction() != nullptr && Faction()->Faction() == FactionType::Enemy && skeletonAnimation() != nullptr) {
    skeletonAnimation()->SetAnimationForce(animation, false);
  }
}

void Spear::AnimationMove() { UnitAttack::PlayLocalSent(*this, ActionAnimation::Run); }

void Spear::AnimationRunning() { UnitAttack::PlaySent(*this, ActionAnimation::Running); }

void Spear::AnimationAttackRunning() { UnitAttack::PlaySent(*this, ActionAnimation::Attack_Running); }

void Spear::AnimationMoveDefense() {
  UnitAttack::PlaySent(*this, IsAtFront() ? ActionAnimation::Defense_run1 : ActionAnimation::Defense_run2);
}

void Spear::AnimationMoveSlowly() { UnitAttack::PlayLocalSent(*this, ActionAnimation::Run); }

void Spear::SetupWeapon() {
  if (shootable() != nullptr) Strategy::Weapon::SetupMeleeWeapon(*shootable(), [this] { OnShoot(); });
}

void Spear::OnShoot() {
  if (!CanUpdate() || UnitAttack::StopWithoutTarget(*this)) return;
  // A strike cut short never reached its end: its bonus must not stay on later blows.
  UnitAttack::SetCustomDamage(*this, 0.0F);
  ActionAnimation action = stage::Random::Shared().Range(0, 2) == 0 ? ActionAnimation::Stab : ActionAnimation::Stab2;
  if (UnitAttack::IsStrikeNow(*this)) {
    ResetStriker();
    // Must follow the reset to 0 above; in the other order the strike would lose its bonus before
    // the blow lands.
    UnitAttack::SetCustomDamage(*this, UnitAttack::kStrikeDamage);
    action = ActionAnimation::Attack_Running;
  }
  if (Move() != nullptr) Move()->StopMoving();
  UnitAttack::PlayAttack(*this, action, [this] { TakeDamageMelee(); });
}

void Spear::TakeDamageMelee() { UnitAttack::TakeDamageMelee(*this); }

void Spear::FightFromInformation(Entity& enemy, ActionAnimation animation) {
  SetEnemy(&enemy);
  // The target is stored whatever the faction. A unit that is not Enemy, or has no faction, then
  // ends its fight instead of replaying the attack.
  if (Faction() == nullptr || Faction()->Faction() != FactionType::Enemy) {
    UnitAttack::StopFight(*this);
    return;
  }
  if (!HasLiveEnemy() || skeletonAnimation() == nullptr) return;
  skeletonAnimation()->SetAnimation(animation, false, [this] { OnAfterShoot(); });
}

}  // namespace Engine::Entities
