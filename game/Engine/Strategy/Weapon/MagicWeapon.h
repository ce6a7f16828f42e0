// The wizard's weapon, with two channels: summoning minions on one timer and casting blasts on
// another. Each ready channel hands its owner the action, which the owner runs at its animation's
// hit moment.
#pragma once

#include <functional>
#include <memory>

#include "Engine/Strategy/Reloader/IReloader.h"
#include "Engine/Strategy/Shooter/IShooter.h"
#include "Engine/Strategy/Spawner/ISpawner.h"
#include "Engine/Strategy/Weapon/IWeapon.h"
#include "stage/core/Handle.h"

namespace Engine::Strategy::Weapon {

class MagicWeapon final : public IWeapon {
 public:
  using ShootCallback = std::function<void(std::function<void()> shoot)>;
  using SpawnCallback = std::function<void(std::function<Entities::Entity*()> spawn)>;

  MagicWeapon(WeaponType type, std::unique_ptr<Reloader::IReloader> spawnReloader,
              std::shared_ptr<Spawner::ISpawner> spawner, std::unique_ptr<Reloader::IReloader> shootReloader,
              std::shared_ptr<Shooter::IShooter> shooter, Components::Shootable* shootable);

  void SetOnShoot(ShootCallback shootCallback) { shootCallback_ = std::move(shootCallback); }
  void SetOnSpawn(SpawnCallback spawnCallback) { spawnCallback_ = std::move(spawnCallback); }
  void SetIsFake(bool isFake) { isFake_ = isFake; }

  [[nodiscard]] WeaponType Type() const override { return type_; }
  // Keeps the target; only a summoning run tells the listeners.
  bool BeginShoot(Entities::Entity* enemyTarget) override;
  bool BeginSpawn() override;
  bool EndShoot() override;
  bool EndSpawn() override;
  void Update(float deltaSeconds) override;

  // At once, without the timers: the mirror of an online opponent's wizard.
  Entities::Entity* SpawnForce();
  void ShootForce();

 private:
  std::function<Entities::Entity*()> SpawnAction() const;

  std::unique_ptr<Reloader::IReloader> spawnReloader_;
  std::shared_ptr<Spawner::ISpawner> spawner_;
  std::unique_ptr<Reloader::IReloader> shootReloader_;
  std::shared_ptr<Shooter::IShooter> shooter_;
  stage::Handle<Components::Shootable> shootable_;
  bool shooting_ = false;
  ShootCallback shootCallback_;
  bool spawning_ = false;
  SpawnCallback spawnCallback_;
  WeaponType type_;
  bool isFake_ = false;
};

}  // namespace Engine::Strategy::Weapon
