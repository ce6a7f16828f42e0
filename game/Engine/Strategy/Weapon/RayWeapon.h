// The statue's laser: a beam cast for as long as the weapon shoots, with its looping sound.
#pragma once

#include <memory>

#include "Engine/Strategy/Caster/ICaster.h"
#include "Engine/Strategy/Weapon/IWeapon.h"
#include "stage/core/Handle.h"

namespace Engine::Strategy::Weapon {

class RayWeapon final : public IWeapon {
 public:
  RayWeapon(WeaponType type, std::unique_ptr<Caster::ICaster> caster, Components::Shootable* shootable);

  [[nodiscard]] WeaponType Type() const override { return type_; }
  // The beam needs no target.
  bool BeginShoot(Entities::Entity* enemyTarget) override;
  bool BeginSpawn() override { return false; }
  bool EndShoot() override;
  bool EndSpawn() override { return false; }
  void Update(float deltaSeconds) override;

  // The running loop sound; -1 before the first beam.
  [[nodiscard]] int SoundLoopIndex() const { return soundLoopIndex_; }

 private:
  std::unique_ptr<Caster::ICaster> caster_;
  stage::Handle<Components::Shootable> shootable_;
  bool shooting_ = false;
  int soundLoopIndex_ = -1;
  WeaponType type_;
};

}  // namespace Engine::Strategy::Weapon
