// The statue's gold income: while spawning, each reload calls its owner, which pays the gold.
#pragma once

#include <functional>
#include <memory>

#include "Engine/Strategy/Reloader/IReloader.h"
#include "Engine/Strategy/Weapon/IWeapon.h"

namespace Engine::Strategy::Weapon {

class GoldSpawner final : public IWeapon {
 public:
  // The reloader must not be null: Update uses it unchecked, while TargetWeapon accepts a weapon
  // without one.
  GoldSpawner(WeaponType type, std::unique_ptr<Reloader::IReloader> reloader);

  // Replaces the earlier callback; with an empty one the timer still reloads but nobody is called.
  void SetOnSpawn(std::function<void()> spawnCallback) { spawnCallback_ = std::move(spawnCallback); }

  [[nodiscard]] WeaponType Type() const override { return type_; }
  // There is no shooting channel, so no state changes and the answer is false.
  bool BeginShoot(Entities::Entity*) override { return false; }
  bool BeginSpawn() override;
  bool EndShoot() override { return false; }
  bool EndSpawn() override;
  void Update(float deltaSeconds) override;

 private:
  std::unique_ptr<Reloader::IReloader> reloader_;
  bool spawning_ = false;
  std::function<void()> spawnCallback_;
  WeaponType type_;
};

}  // namespace Engine::Strategy::Weapon
