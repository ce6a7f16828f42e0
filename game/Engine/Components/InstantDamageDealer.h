// A projectile that hits one receiver and vanishes (the arrow).
#pragma once

#include "Engine/Components/DamageDealer.h"

namespace Engine::Components {

class InstantDamageDealer final : public stage::ComponentOf<InstantDamageDealer, DamageDealer> {
 public:
  static constexpr const char* kTypeName = "InstantDamageDealer";

  // An arrow aimed at a unit passes a statue it touches: no damage, and it flies on.
  void AddReceiver(DamageReceiver& receiver, float amount) override;
};

}  // namespace Engine::Components
