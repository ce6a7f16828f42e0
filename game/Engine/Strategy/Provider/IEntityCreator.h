// The read-only stat record of one unit kind: what makes it differ from the others in battle.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Entities/EntityType.h"

namespace Engine::Strategy::Provider {

class IEntityCreator {
 public:
  virtual ~IEntityCreator() = default;

  [[nodiscard]] virtual Entities::EntityType Type() const = 0;
  [[nodiscard]] virtual std::int32_t Health() const = 0;
  // The damage range: the minimum, then the maximum.
  [[nodiscard]] virtual const std::vector<std::int32_t>& Damage() const = 0;
  [[nodiscard]] virtual std::int32_t DamageCharge() const = 0;
  [[nodiscard]] virtual float SpeedMove() const = 0;
  // Seconds between two attacks.
  [[nodiscard]] virtual float SpeedAttack() const = 0;
  [[nodiscard]] virtual std::int32_t Range() const = 0;
  // Gold price of one unit.
  [[nodiscard]] virtual std::int32_t Cost() const = 0;
  // Training time in seconds.
  [[nodiscard]] virtual float Time() const = 0;
};

}  // namespace Engine::Strategy::Provider
