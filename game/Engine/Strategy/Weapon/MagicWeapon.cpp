/*
 * Runs two independent channels, each with its own flag, timer and callback, so the wizard can
 * summon and cast during the same run. Begin and end flip the flags; Update spends a ready timer
 * and passes the owner an action to run later. The forced calls build the same actions but run
 * them at once, ignoring flags and timers.
 */
#include "Engine/Strategy/Weapon/MagicWeapon.h"

#include "Engine/Strategy/Weapon/ShotAction.h"

namespace Engine::Strategy::Weapon {

MagicWeapon::MagicWeapon(WeaponType type, std::unique_ptr<Reloader::IReloader> spawnReloader,
                         std::shared_ptr<Spawner::ISpawner> spawner, std::unique_ptr<Reloader::IReloader> shootReloader,
                         std::shared_ptr<Shooter::IShooter> shooter, Components::Shootable* shootable)
    : spawnReloader_(std::move(spawnReloader)),
      spawner_(std::move(spawner)),
      shootReloader_(std::move(shootReloader)),
      shooter_(std::move(shooter)),
      shootable_(shootable),
      type_(type) {}

bool MagicWeapon::BeginShoot(Entities::Entity* enemyTarget) {
  if (shooting_) return false;
  shooting_ = true;
  if (Components::Shootable* shootable = shootable_.Get()) shootable->SetEnemyTarget(enemyTarget);
  return true;
}

bool MagicWeapon::BeginSpawn() {
  if (spawning_) return false;
  spawning_ = true;
  EventShootBegan.Raise();
  return true;
}

bool MagicWeapon::EndShoot() {
  if (!shooting_) return false;
  shooting_ = false;
  return true;
}

bool MagicWeapon::EndSpawn() {
  if (!spawning_) return false;
  spawning_ = false;
  return true;
}

// Both timers advance whether or not their channel is on. When both are ready in one update, the
// summoning callback runs before the shooting one.
void MagicWeapon::Update(float deltaSeconds) {
  spawnReloader_->Update(deltaSeconds);
  if (spawning_ && spawnReloader_->IsReady()) {
    spawnReloader_->Reload();
    if (spawnCallback_) spawnCallback_(SpawnAction());
  }
  shootReloader_->Update(deltaSeconds);
  if (shooting_ && shootReloader_->IsReady()) {
    shootReloader_->Reload();
    if (shootCallback_) shootCallback_(ShotAction(shooter_, shootable_, isFake_));
  }
}

Entities::Entity* MagicWeapon::SpawnForce() { return SpawnAction()(); }

void MagicWeapon::ShootForce() { ShotAction(shooter_, shootable_, isFake_)(); }

std::function<Entities::Entity*()> MagicWeapon::SpawnAction() const {
  // Captures copies, not the weapon, so the action can outlive it. The fake flag is fixed when the
  // action is made, while the owner is looked up only when it runs.
  return [spawner = spawner_, owner = shootable_, isFake = isFake_]() -> Entities::Entity* {
    Components::Shootable* live = owner.Get();
    return live != nullptr && spawner != nullptr ? spawner->Spawn(*live, isFake) : nullptr;
  };
}

}  // namespace Engine::Strategy::Weapon
