// A ranged fighter's dealer: a range for target searches and a stop when a match ends; its blows
// travel as projectiles with dealers of their own.
#pragma once

#include "Engine/Components/DamageDealer.h"

namespace Engine::Components {

class RangeDamageDealer final : public stage::ComponentOf<RangeDamageDealer, DamageDealer> {
 public:
  static constexpr const char* kTypeName = "RangeDamageDealer";
};

}  // namespace Engine::Components
