// The healer's weapon: each reload while shooting hands its owner the heal, which the owner casts
// at its animation's hit moment.
#pragma once

#include <functional>
#include <memory>

#include "Engine/Strategy/Shooter/IShooter.h"
#include "Engine/Strategy/Weapon/TargetWeapon.h"

namespace Engine::Strategy::Weapon {

class HealerWeapon final : public TargetWeapon {
 public:
  using ShootCallback = std::function<void(std::function<void()> shoot)>;

  HealerWeapon(WeaponType type, std::unique_ptr<Reloader::IReloader> shootReloader,
               std::shared_ptr<Shooter::IShooter> shooter, Components::Shootable* shootable);

  void SetOnShoot(ShootCallback shootCallback) { shootCallback_ = std::move(shootCallback); }

  void Update(float deltaSeconds) override;

 private:
  std::shared_ptr<Shooter::IShooter> shooter_;
  ShootCallback shootCallback_;
};

}  // namespace Engine::Strategy::Weapon
