// Archers' and tower archers' arrows: a pooled arrow flown from the shoot position to the target,
// or to the end of the archer's reach when it has none. The arrow carries the archer's damage,
// upgrades and boosters included, and deals it on contact.
#pragma once

#include <memory>

#include "Engine/Strategy/Provider/IProvider.h"
#include "Engine/Strategy/Shooter/IShooter.h"

namespace Engine::Strategy::Shooter {

class BezierShooter final : public IShooter {
 public:
  // Tower archers shoot faster arrows.
  static constexpr float kTowerFlightSpeed = 1.5F;
  static constexpr float kAimAboveTarget = 0.5F;
  static constexpr float kAimPastTarget = 0.5F;

  BezierShooter(std::shared_ptr<Provider::IProvider> provider, bool towerPower);

  Entities::Entity* Shoot(Components::Shootable& shootable, bool isFake) override;

 private:
  std::shared_ptr<Provider::IProvider> provider_;
  bool towerPower_;
};

}  // namespace Engine::Strategy::Shooter
