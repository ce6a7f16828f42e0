// Spends boosters in a battle, and tells the shops what each booster is.
#pragma once

#include "Engine/Strategy/Booster/EntityBooster.h"

namespace Engine::Strategy::Booster {

class IBoosterManager {
 public:
  virtual ~IBoosterManager() = default;

  // Null when the booster table has no entry for the type.
  [[nodiscard]] virtual const EntityBooster* GetBooster(BoosterType type) const = 0;
  // Applies each effect of the booster in table order; a type the table lacks does nothing.
  virtual void ApplyBooster(BoosterType type) = 0;
  // The computer opponent's ambush: the units of the Ambush booster, on the enemy side.
  virtual void ApplyEnemyAmbush() = 0;
};

}  // namespace Engine::Strategy::Booster
