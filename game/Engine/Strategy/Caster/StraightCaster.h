// The statue's laser ray: taken from the pool when the laser begins, held at the shoot position
// under the statue, and sent back when it ends. The ray deals the statue's damage on contact.
#pragma once

#include <memory>

#include "Engine/Strategy/Caster/ICaster.h"
#include "Engine/Strategy/Provider/IProvider.h"
#include "stage/core/Handle.h"

namespace Engine::Strategy::Caster {

class StraightCaster final : public ICaster {
 public:
  explicit StraightCaster(std::shared_ptr<Provider::IProvider> provider);

  void Begin(Components::Shootable& shootable) override;
  void End() override;
  void Update(Components::Shootable&) override {}

 private:
  std::shared_ptr<Provider::IProvider> provider_;
  stage::Handle<Entities::Entity> ray_;
  bool casting_ = false;
};

}  // namespace Engine::Strategy::Caster
