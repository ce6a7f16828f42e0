// The healer's heal: an effect on the ally it heals, giving the healer's amount 0.2 s later.
#pragma once

#include <memory>

#include "Engine/Strategy/Provider/IProvider.h"
#include "Engine/Strategy/Shooter/IShooter.h"

namespace Engine::Strategy::Shooter {

class HealerShooter final : public IShooter {
 public:
  explicit HealerShooter(std::shared_ptr<Provider::IProvider> provider) : provider_(std::move(provider)) {}

  // Nothing for a missing or dead target. Heals are never fake.
  Entities::Entity* Shoot(Components::Shootable& shootable, bool isFake) override;

 private:
  std::shared_ptr<Provider::IProvider> provider_;
};

}  // namespace Engine::Strategy::Shooter
