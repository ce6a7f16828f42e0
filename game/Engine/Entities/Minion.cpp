/*
 * Plays the minion's walk and idle loops and turns its weapon's shots into melee damage.
 * SetupWeapon gives the weapon a callback to OnShoot, which returns early when UnitAttack stops
 * for want of a target and otherwise hands the damage step to the slash as a callback.
 */
#include "Engine/Entities/Minion.h"

#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/Move.h"
#include "Engine/Components/Shootable.h"
#include "Engine/Components/SkeletonAnimation.h"
#include "Engine/Entities/UnitAttack.h"
#include "Engine/Strategy/Weapon/UnitWeapons.h"
#include "stage/core/Object.h"
#include "stage/tween/Tweens.h"

namespace Engine::Entities {

using Components::ActionAnimation;

void Minion::PlayAfterPose(ActionAnimation action) {
  // Linked to this use of the object, so a minion that goes back to its pool within the 0.2
  // seconds gets no late animation.
  stage::DelayedCall(kPoseSeconds, [this, action] {
    UnitAttack::PlayLocalSent(*this, action);
  }).SetLink(GetObject().UseLife());
}

void Minion::AnimationMove() { PlayAfterPose(ActionAnimation::Run); }

void Minion::AnimationMoveSlowly() { UnitAttack::PlayLocalSent(*this, ActionAnimation::Run); }

void Minion::AnimationIdle() { PlayAfterPose(ActionAnimation::Idle); }

void Minion::SetupWeapon() {
  if (shootable() != nullptr) Strategy::Weapon::SetupMeleeWeapon(*shootable(), [this] { OnShoot(); });
}

void Minion::OnShoot() {
  if (UnitAttack::StopWithoutTarget(*this)) return;
  UnitAttack::PlayAttack(*this, ActionAnimation::Slash, [this] { TakeDamageMelee(); });
}

void Minion::TakeDamageMelee() { UnitAttack::TakeDamageMelee(*this); }

void Minion::FightFromInformation(Entity& enemy, ActionAnimation animation) {
  SetEnemy(&enemy);
  // Only a unit on the Enemy side replays an attack; the target is stored even when nothing is
  // played.
  if (Faction() == nullptr || Faction()->Faction() != FactionType::Enemy || !HasLiveEnemy()) return;
  if (Move() != nullptr) Move()->StopMoving();
  StopAnimation();
  UnitAttack::Play(*this, animation, false);
}

}  // namespace Engine::Entities
