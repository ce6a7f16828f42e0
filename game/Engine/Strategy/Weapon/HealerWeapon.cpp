/*
 * Wraps the heal in an action for the callback each time TargetWeapon's timing says an attack is
 * due.
 */
#include "Engine/Strategy/Weapon/HealerWeapon.h"

#include "Engine/Strategy/Weapon/ShotAction.h"

namespace Engine::Strategy::Weapon {

HealerWeapon::HealerWeapon(WeaponType type, std::unique_ptr<Reloader::IReloader> shootReloader,
                           std::shared_ptr<Shooter::IShooter> shooter, Components::Shootable* shootable)
    : TargetWeapon(type, std::move(shootReloader), shootable), shooter_(std::move(shooter)) {}

// AttackDue comes first because it advances the timer, even when no callback is set.
void HealerWeapon::Update(float deltaSeconds) {
  // Heals are never fake: the healer's own side decides them.
  if (AttackDue(deltaSeconds) && shootCallback_) shootCallback_(ShotAction(shooter_, shootable_, false));
}

}  // namespace Engine::Strategy::Weapon
