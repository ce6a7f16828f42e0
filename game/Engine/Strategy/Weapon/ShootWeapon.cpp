/*
 * Calls the owner when TargetWeapon says an attack is due, then fires by itself, either at once or
 * through a delayed call.
 */
#include "Engine/Strategy/Weapon/ShootWeapon.h"

#include "Engine/Strategy/Weapon/ShotAction.h"
#include "stage/core/Object.h"
#include "stage/tween/Tweens.h"

namespace Engine::Strategy::Weapon {

ShootWeapon::ShootWeapon(WeaponType type, std::unique_ptr<Reloader::IReloader> reloader,
                         std::shared_ptr<Shooter::IShooter> shooter, Components::Shootable* shootable)
    : TargetWeapon(type, std::move(reloader), shootable), shooter_(std::move(shooter)) {}

void ShootWeapon::Update(float deltaSeconds) {
  if (!AttackDue(deltaSeconds)) return;
  // Runs before Fire, so the owner hears of the attack before the shot leaves, even with no delay.
  if (shootCallback_) shootCallback_();
  Fire();
}

void ShootWeapon::Fire() {
  const Components::Shootable* shootable = shootable_.Get();
  if (shootable == nullptr) return;
  // Built now, so a later SetIsFake does not alter a shot already waiting. The delayed call
  // captures no pointer to this weapon.
  auto shot = ShotAction(shooter_, shootable_, isFake_);
  if (Delay <= 0.0F) {
    shot();
    return;
  }
  stage::DelayedCall(
      Delay,
      [shot = std::move(shot), owner = shootable_, use = shootable->GetObject().UseLife()] {
        const Components::Shootable* live = owner.Get();
        if (live != nullptr && use.Alive() && live->IsAlive()) shot();
      },
      true);
}

}  // namespace Engine::Strategy::Weapon
