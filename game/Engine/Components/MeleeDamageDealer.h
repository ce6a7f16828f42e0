// Close combat: damage on hit events, and a fight held at the distance where it began.
#pragma once

#include "Engine/Components/DamageDealer.h"

namespace Engine::Components {

class MeleeDamageDealer final : public stage::ComponentOf<MeleeDamageDealer, DamageDealer> {
 public:
  static constexpr const char* kTypeName = "MeleeDamageDealer";

  void AddReceiver(DamageReceiver& receiver, float amount) override;
  void AddReceivers(const std::vector<DamageReceiver*>& receivers, float amount) override {
    AddEach(receivers, amount);
  }
  void OnCollisionEntered(DamageReceiver& receiver) override;
  // While fighting, the squared distance the fight began at; the squared range otherwise.
  [[nodiscard]] float GetRangeByState(SoldierState state) const override;
};

}  // namespace Engine::Components
