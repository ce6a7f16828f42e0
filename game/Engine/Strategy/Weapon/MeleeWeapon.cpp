/*
 * Adds only a plain callback to TargetWeapon's timing.
 */
#include "Engine/Strategy/Weapon/MeleeWeapon.h"

namespace Engine::Strategy::Weapon {

MeleeWeapon::MeleeWeapon(WeaponType type, std::unique_ptr<Reloader::IReloader> reloader,
                         Components::Shootable* shootable)
    : TargetWeapon(type, std::move(reloader), shootable) {}

void MeleeWeapon::Update(float deltaSeconds) {
  // AttackDue must stay first: it advances the timer, which would otherwise stall without a
  // callback.
  if (AttackDue(deltaSeconds) && shootCallback_) shootCallback_();
}

}  // namespace Engine::Strategy::Weapon
