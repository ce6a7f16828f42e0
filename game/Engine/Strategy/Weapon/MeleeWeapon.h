// A close-combat weapon: each time it is reloaded while shooting it calls its owner, whose attack
// animation deals the blow at its hit moment. Without a reload timer it strikes once.
#pragma once

#include <functional>
#include <memory>

#include "Engine/Strategy/Weapon/TargetWeapon.h"

namespace Engine::Strategy::Weapon {

class MeleeWeapon final : public TargetWeapon {
 public:
  MeleeWeapon(WeaponType type, std::unique_ptr<Reloader::IReloader> reloader, Components::Shootable* shootable);

  void SetOnShoot(std::function<void()> shootCallback) { shootCallback_ = std::move(shootCallback); }

  void Update(float deltaSeconds) override;

 private:
  std::function<void()> shootCallback_;
};

}  // namespace Engine::Strategy::Weapon
