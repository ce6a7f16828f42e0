/*
 * Carries the archer's shot from the target check to its recovery. SetupWeapon keeps the weapon
 * and hands it OnShoot as its callback and GetShootPosition as the arrow's start. OnShoot then
 * turns and stops the archer, tells the peer, and plays a plain or a strike shot, whose end leads
 * through Aim2 to OnAfterShoot. The shot delay and the custom damage outlast a single shot, so
 * OnShoot clears them before choosing, and a finished strike clears them again.
 */
#include "Engine/Entities/Archer.h"

#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/Move.h"
#include "Engine/Components/Shootable.h"
#include "Engine/Components/SkeletonAnimation.h"
#include "Engine/Entities/UnitAttack.h"
#include "Engine/Strategy/Weapon/UnitWeapons.h"
#include "stage/behavior/TreeTask.h"
#include "stage/core/Object.h"

namespace Engine::Entities {

using Components::ActionAnimation;

void Archer::AnimationMove() {
  UnitAttack::Play(*this, ActionAnimation::Run, true);
  SendAnimation(ActionAnimation::Run);
}

void Archer::AnimationRunning() { UnitAttack::PlaySent(*this, ActionAnimation::Running); }

void Archer::AnimationAttackRunning() { UnitAttack::PlaySent(*this, ActionAnimation::Attack_Running); }

void Archer::AnimationMoveSlowly() {
  if (!CanUpdate()) return;
  UnitAttack::Play(*this, ActionAnimation::Move_slowly, true);
  SendAnimation(ActionAnimation::Move_slowly);
}

stage::Vector3 Archer::GetShootPosition() const {
  stage::Vector3 position = GetTransform().LocalPosition();
  // An archer without a faction shoots like an ally: from x 3, y 0 the arrow starts at x 3.5, y 1,
  // and for the Enemy side at x 2.5, y 1.
  const bool enemy = Faction() != nullptr && Faction()->Faction() == FactionType::Enemy;
  position.x += enemy ? -0.5F : 0.5F;
  position.y += 1.0F;
  return position;
}

void Archer::SetupWeapon() {
  Components::Shootable* bow = shootable();
  if (bow == nullptr) return;
  // The online opponent's mirrored archer shows its arrows; their damage comes from the peer.
  shootWeapon_ = &Strategy::Weapon::SetupBowWeapon(*bow, false, IsPvP() && !IsAlly(), [this] { OnShoot(); });
  bow->SetShootPosition([this] { return GetShootPosition(); });
}

void Archer::SetShotDelay(float seconds) const {
  // The weapon stays null until SetupWeapon has found a shootable component, and the delay is then
  // dropped.
  if (shootWeapon_ != nullptr) shootWeapon_->SetDelayShoot(seconds);
}

void Archer::OnShoot() {
  // This must come first, because the target is dereferenced below with no further null check.
  if (!CanUpdate() || UnitAttack::StopWithoutTarget(*this)) return;
  // What a strike cut short left behind must not reach this shot.
  SetShotDelay(0.0F);
  UnitAttack::SetCustomDamage(*this, 0.0F);
  if (Components::Move* mover = Move()) {
    mover->FaceToPoint(Enemy()->GetTransform().LocalPosition());
    mover->StopMoving();
  }
  Components::SkeletonAnimation* skeleton = skeletonAnimation();
  if (skeleton == nullptr) return;
  // Read once, so that the message to the peer, the delay, the damage and the animation all follow
  // the same answer.
  const bool strike = UnitAttack::IsStrikeNow(*this);
  SendFightInformation(*Enemy(), strike ? ActionAnimation::Attack_Running : ActionAnimation::Shot);
  if (strike) {
    SetShotDelay(kStrikeShotDelaySeconds);
    UnitAttack::SetCustomDamage(*this, UnitAttack::kStrikeDamage);
    skeleton->SetAnimation(ActionAnimation::Attack_Running, false, [this] {
      // Undone only when the animation ends, since the arrow leaves partway through it and still
      // needs the strike's values.
      SetShotDelay(0.0F);
      ResetStriker();
      UnitAttack::SetCustomDamage(*this, 0.0F);
      AimThenStop();
    });
  } else {
    skeleton->SetAnimation(ActionAnimation::Shot, false, [this] { AimThenStop(); });
  }
}

void Archer::AimThenStop() {
  if (skeletonAnimation() != nullptr)
    skeletonAnimation()->SetAnimation(ActionAnimation::Aim2, false, [this] { OnAfterShoot(); });
}

void Archer::PrepareToFight(stage::TreeTask& task) {
  SetState(Components::SoldierState::Prepair);
  if (!HasLiveEnemy() || dealer() == nullptr || !IsAlive()) {
    task.Fail();
    return;
  }
  AnimationMoveSlowly();
  MoveToEnemyForFight(task, UnitAttack::kNoApproach);
}

// The reported animation is ignored, so a strike is also shown as a plain Shot. The target is
// stored even when the checks then stop the display.
void Archer::FightFromInformation(Entity& enemy, ActionAnimation /*animation*/) {
  SetEnemy(&enemy);
  if (Faction() == nullptr || Faction()->Faction() != FactionType::Enemy || !HasLiveEnemy() || !IsAlive()) return;
  if (Move() != nullptr) Move()->StopMoving();
  if (shootable() != nullptr && shootable()->Weapon() != nullptr) shootable()->Weapon()->BeginShoot(&enemy);
  if (skeletonAnimation() != nullptr) skeletonAnimation()->SetAnimationForce(ActionAnimation::Shot, false);
}

}  // namespace Engine::Entities
