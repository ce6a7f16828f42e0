// A ranged weapon: each reload while shooting calls its owner, which plays the attack, and the
// projectile leaves `Delay` seconds of real time later, whatever the battle's speed.
#pragma once

#include <functional>
#include <memory>

#include "Engine/Strategy/Shooter/IShooter.h"
#include "Engine/Strategy/Weapon/TargetWeapon.h"

namespace Engine::Strategy::Weapon {

class ShootWeapon final : public TargetWeapon {
 public:
  ShootWeapon(WeaponType type, std::unique_ptr<Reloader::IReloader> reloader,
              std::shared_ptr<Shooter::IShooter> shooter, Components::Shootable* shootable);

  void SetOnShoot(std::function<void()> shootCallback) { shootCallback_ = std::move(shootCallback); }
  void SetDelayShoot(float delaySeconds) { Delay = delaySeconds; }
  void SetIsFake(bool isFake) { isFake_ = isFake; }

  void Update(float deltaSeconds) override;

  float Delay = 0.0F;

 private:
  // The delayed shot holds the owner by its use of the object: a unit that died, went back to
  // its pool or was destroyed meanwhile fires nothing, even when its object is in use again.
  void Fire();

  std::shared_ptr<Shooter::IShooter> shooter_;
  std::function<void()> shootCallback_;
  bool isFake_ = false;
};

}  // namespace Engine::Strategy::Weapon
