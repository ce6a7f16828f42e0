// The magic shot: damage to one receiver or to several at once.
#pragma once

#include "Engine/Components/DamageDealer.h"

namespace Engine::Components {

class MagicDamageDealer final : public stage::ComponentOf<MagicDamageDealer, DamageDealer> {
 public:
  static constexpr const char* kTypeName = "MagicDamageDealer";

  void AddReceiver(DamageReceiver& receiver, float amount) override;
  void AddReceivers(const std::vector<DamageReceiver*>& receivers, float amount) override {
    AddEach(receivers, amount);
  }
};

}  // namespace Engine::Components
