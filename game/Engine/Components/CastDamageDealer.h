// A cast that knocks soldiers down as it hurts them (the laser ray).
#pragma once

#include "Engine/Components/DamageDealer.h"

namespace Engine::Components {

class CastDamageDealer final : public stage::ComponentOf<CastDamageDealer, DamageDealer> {
 public:
  static constexpr const char* kTypeName = "CastDamageDealer";

  void AddReceiver(DamageReceiver& receiver, float amount) override;
};

}  // namespace Engine::Components
