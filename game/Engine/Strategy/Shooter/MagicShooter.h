// The wizard's blast: an effect where the target stood when the spell began, hitting every
// opposing unit within 2 of that point 0.2 s later with the wizard's damage of that moment.
#pragma once

#include <memory>

#include "Engine/Strategy/Provider/IProvider.h"
#include "Engine/Strategy/Shooter/IShooter.h"

namespace Engine::Strategy::Shooter {

class MagicShooter final : public IShooter {
 public:
  static constexpr float kBlastRadius = 2.0F;

  explicit MagicShooter(std::shared_ptr<Provider::IProvider> provider) : provider_(std::move(provider)) {}

  // Nothing for a missing or dead target. A fake blast is shown but its dealer deals nothing.
  Entities::Entity* Shoot(Components::Shootable& shootable, bool isFake) override;

 private:
  std::shared_ptr<Provider::IProvider> provider_;
};

}  // namespace Engine::Strategy::Shooter
