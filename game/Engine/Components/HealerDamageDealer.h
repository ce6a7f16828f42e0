// The heal effect: healing instead of damage.
#pragma once

#include "Engine/Components/DamageDealer.h"

namespace Engine::Components {

class HealerDamageDealer final : public stage::ComponentOf<HealerDamageDealer, DamageDealer> {
 public:
  static constexpr const char* kTypeName = "HealerDamageDealer";

  void AddReceiver(DamageReceiver& receiver, float amount) override;
};

}  // namespace Engine::Components
