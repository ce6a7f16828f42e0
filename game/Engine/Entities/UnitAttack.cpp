/*
 * Gives the unit classes the shared steps of an attack as free functions that keep no state of
 * their own; the state lives in the Soldier and its components. PlayAttack starts an animation
 * with the caller's hit callback, which for plain melee leads to TakeDamageMelee. The looped plays
 * are layered: PlayLocalSent adds a CanUpdate test to PlaySent, which adds the message to Play.
 */
#include "Engine/Entities/UnitAttack.h"

#include "Engine/Behavior/CommonBehavior.h"
#include "Engine/Components/DamageDealer.h"
#include "Engine/Components/DamageReceiver.h"
#include "Engine/Components/Shootable.h"
#include "Engine/Components/SkeletonAnimation.h"
#include "Engine/Entities/Soldier.h"
#include "Engine/Strategy/Shooter/ShooterSound.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/core/Object.h"

namespace Engine::Entities::UnitAttack {

void StopFight(Soldier& unit) {
  Components::Shootable* shootable = unit.shootable();
  if (shootable != nullptr && shootable->Weapon() != nullptr) shootable->Weapon()->EndShoot();
  unit.StopFightingImmediately();
}

bool StopWithoutTarget(Soldier& unit) {
  if (unit.HasLiveEnemy()) return false;
  StopFight(unit);
  return true;
}

bool IsStrikeNow(const Soldier& unit) {
  if (!unit.IsStrike()) return false;
  const auto* common = unit.GetObject().GetComponent<Behavior::CommonBehavior>();
  // The unit's own flag is not enough: without a CommonBehavior, or without its attack command,
  // the blow stays an ordinary one.
  return common != nullptr && common->GetAttackCommand();
}

void SetCustomDamage(Soldier& unit, float damage) {
  if (Components::Shootable* shootable = unit.shootable()) shootable->SetCustomDamage(damage);
}

bool TakeDamageMelee(Soldier& unit) {
  Components::DamageDealer* dealer = unit.dealer();
  if (dealer == nullptr || !unit.IsAlive()) return false;
  // Sounds before the target is tested, so a swing at an enemy that died in the meantime is still
  // heard, though it returns false.
  Strategy::Shooter::PlayShotSound(unit.Type(), unit.GetTransform());
  if (!unit.HasLiveEnemy() || unit.shootable() == nullptr) return false;
  auto* receiver = unit.Enemy()->GetObject().GetComponent<Components::DamageReceiver>();
  if (receiver == nullptr) return false;
  // Damage is read at the hit and not when the attack began, so a strike's bonus has to stay set
  // until then.
  dealer->AddReceiver(*receiver, unit.shootable()->GetDamage());
  return true;
}

void PlayAttack(Soldier& unit, Components::ActionAnimation action, std::function<void()> hit) {
  Components::SkeletonAnimation* skeleton = unit.skeletonAnimation();
  if (skeleton == nullptr) return;
  if (const Entity* enemy = unit.Enemy()) unit.SendFightInformation(*enemy, action);
  skeleton->SetAnimation(
      action, false, std::move(hit),
      [&unit] {
        SetCustomDamage(unit, 0.0F);
        unit.OnAfterShoot();
      },
      0.0F);
}

bool Play(Soldier& unit, Components::ActionAnimation action, bool loop) {
  Components::SkeletonAnimation* skeleton = unit.skeletonAnimation();
  return skeleton != nullptr && skeleton->SetAnimation(action, loop);
}

void PlaySent(Soldier& unit, Components::ActionAnimation action) {
  // An animation that did not start is not sent, which keeps the peer from showing a move this
  // side never made.
  if (Play(unit, action, true)) unit.SendAnimation(action);
}

void PlayLocalSent(Soldier& unit, Components::ActionAnimation action) {
  if (unit.CanUpdate()) PlaySent(unit, action);
}

void PlaySound(Varnhold::Manager::Audio audio, const stage::Transform& at) {
  using Varnhold::Manager::AudioManager;
  using Varnhold::Manager::ServiceLocator;
  if (ServiceLocator::HasService<AudioManager>()) ServiceLocator::Resolve<AudioManager>().PlaySound(audio, &at);
}

}  // namespace Engine::Entities::UnitAttack
