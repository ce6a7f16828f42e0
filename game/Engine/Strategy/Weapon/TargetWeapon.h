// The shooting channel that melee, bow and healer weapons share: begin keeps the target on the
// owner's Shootable and tells the listeners; end only stops (the target stays set). The reload
// timer runs on every update, shooting or not, so an idle weapon attacks at once when it begins.
#pragma once

#include <memory>

#include "Engine/Strategy/Reloader/IReloader.h"
#include "Engine/Strategy/Weapon/IWeapon.h"
#include "stage/core/Handle.h"

namespace Engine::Components {
class Shootable;
}

namespace Engine::Strategy::Weapon {

class TargetWeapon : public IWeapon {
 public:
  [[nodiscard]] WeaponType Type() const override { return type_; }
  bool BeginShoot(Entities::Entity* enemyTarget) override;
  bool BeginSpawn() override { return false; }
  bool EndShoot() override;
  bool EndSpawn() override { return false; }

 protected:
  TargetWeapon(WeaponType type, std::unique_ptr<Reloader::IReloader> reloader, Components::Shootable* shootable);

  // Advances the timer; true when an attack falls due: a reload while shooting, or the single
  // attack of a weapon without a timer, which then stops shooting.
  bool AttackDue(float deltaSeconds);

  stage::Handle<Components::Shootable> shootable_;
  bool shooting_ = false;

 private:
  std::unique_ptr<Reloader::IReloader> reloader_;
  WeaponType type_;
};

}  // namespace Engine::Strategy::Weapon
