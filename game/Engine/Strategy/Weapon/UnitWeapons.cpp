/*
 * Builds a ready weapon for each kind of fighting unit. Every setup function follows one path:
 * make a reload timer and, for ranged kinds, a shooter fed by a pool for its template path, attach
 * the callbacks, then pass the weapon to Install. Ownership ends up with the Shootable, while the
 * caller gets a reference typed to the concrete weapon.
 */
#include "Engine/Strategy/Weapon/UnitWeapons.h"

#include <memory>

#include "Engine/Components/Shootable.h"
#include "Engine/Strategy/Provider/PoolableProvider.h"
#include "Engine/Strategy/Reloader/AutoReloader.h"
#include "Engine/Strategy/Shooter/BezierShooter.h"
#include "Engine/Strategy/Shooter/HealerShooter.h"
#include "Engine/Strategy/Shooter/MagicShooter.h"
#include "Engine/Strategy/Spawner/MagicSpawner.h"

namespace Engine::Strategy::Weapon {

namespace {

std::unique_ptr<Reloader::AutoReloader> Reloader(float cooldownSeconds) {
  return std::make_unique<Reloader::AutoReloader>(cooldownSeconds);
}

std::shared_ptr<Provider::PoolableProvider> Pool(const char* path) {
  return std::make_shared<Provider::PoolableProvider>(path);
}

// Hands the weapon to the shootable and keeps a reference of its own kind for the unit.
template <typename Weapon>
Weapon& Install(Components::Shootable& shootable, std::unique_ptr<Weapon> weapon) {
  // The reference is taken before the move because the pointer is empty afterwards. The weapon
  // object itself does not move, so the reference holds for as long as the Shootable keeps this
  // weapon.
  Weapon& installed = *weapon;
  shootable.SetWeapon(std::move(weapon));
  return installed;
}

}  // namespace

MeleeWeapon& SetupMeleeWeapon(Components::Shootable& shootable, std::function<void()> onShoot) {
  // Speed serves as the cooldown in seconds, so a larger value means slower attacks: 1.5 waits 1.5
  // s. It is passed by value, so a later change to Speed does not reach this timer from here.
  auto weapon = std::make_unique<MeleeWeapon>(WeaponType::Melee, Reloader(shootable.Speed), &shootable);
  weapon->SetOnShoot(std::move(onShoot));
  return Install(shootable, std::move(weapon));
}

ShootWeapon& SetupBowWeapon(Components::Shootable& shootable, bool towerPower, bool isFake,
                            std::function<void()> onShoot) {
  auto shooter = std::make_shared<Shooter::BezierShooter>(Pool(kArrowTemplate), towerPower);
  auto weapon =
      std::make_unique<ShootWeapon>(WeaponType::Arrow, Reloader(shootable.Speed), std::move(shooter), &shootable);
  weapon->SetOnShoot(std::move(onShoot));
  weapon->SetIsFake(isFake);
  return Install(shootable, std::move(weapon));
}

HealerWeapon& SetupHealerWeapon(Components::Shootable& shootable, HealerWeapon::ShootCallback onShoot) {
  auto shooter = std::make_shared<Shooter::HealerShooter>(Pool(kHealeeTemplate));
  auto weapon =
      std::make_unique<HealerWeapon>(WeaponType::Healer, Reloader(shootable.Speed), std::move(shooter), &shootable);
  weapon->SetOnShoot(std::move(onShoot));
  return Install(shootable, std::move(weapon));
}

MagicWeapon& SetupMagicWeapon(Components::Shootable& shootable, float spawnDelaySeconds, bool isFake,
                              MagicWeapon::SpawnCallback onSpawn, MagicWeapon::ShootCallback onShoot) {
  // The first timer and the spawner form the summoning channel, the second timer and the shooter
  // the blast channel. Both timers have the same type, so swapping them would still compile but
  // exchange the two cooldowns.
  auto weapon = std::make_unique<MagicWeapon>(
      WeaponType::Magic, Reloader(spawnDelaySeconds), std::make_shared<Spawner::MagicSpawner>(),
      Reloader(shootable.Speed), std::make_shared<Shooter::MagicShooter>(Pool(kMagicTemplate)), &shootable);
  weapon->SetOnSpawn(std::move(onSpawn));
  weapon->SetOnShoot(std::move(onShoot));
  weapon->SetIsFake(isFake);
  return Install(shootable, std::move(weapon));
}

}  // namespace Engine::Strategy::Weapon
