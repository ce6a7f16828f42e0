/*
 * Keeps the shooting flag and the reload timer for the derived weapons, whose Update asks
 * AttackDue whether to strike.
 */
#include "Engine/Strategy/Weapon/TargetWeapon.h"

#include "Engine/Components/Shootable.h"

namespace Engine::Strategy::Weapon {

TargetWeapon::TargetWeapon(WeaponType type, std::unique_ptr<Reloader::IReloader> reloader,
                           Components::Shootable* shootable)
    : shootable_(shootable), reloader_(std::move(reloader)), type_(type) {}

bool TargetWeapon::BeginShoot(Entities::Entity* enemyTarget) {
  if (shooting_) return false;
  shooting_ = true;
  // Set before the event is raised, so listeners already find the new target.
  if (Components::Shootable* shootable = shootable_.Get()) shootable->SetEnemyTarget(enemyTarget);
  EventShootBegan.Raise();
  return true;
}

bool TargetWeapon::EndShoot() {
  if (!shooting_) return false;
  shooting_ = false;
  return true;
}

bool TargetWeapon::AttackDue(float deltaSeconds) {
  if (reloader_ == nullptr) {
    if (!shooting_) return false;
    // The next attack needs a new BeginShoot.
    shooting_ = false;
    return true;
  }
  reloader_->Update(deltaSeconds);
  // Reload's result decides whether the attack happens. The flag is tested first, so an idle
  // weapon does not spend its reload.
  return shooting_ && reloader_->Reload();
}

}  // namespace Engine::Strategy::Weapon
