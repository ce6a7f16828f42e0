// Target queries over one side's units. Positions are in the battlefield's local coordinates and
// only x and y count; within range means a squared distance strictly below range squared.
#pragma once

#include <utility>
#include <vector>

#include "stage/core/Vector.h"

namespace Engine::Components {
class DamageReceiver;
}
namespace Engine::Entities {
class Entity;
}

namespace Engine::Manager {

class IFactionManager {
 public:
  virtual ~IFactionManager() = default;

  // Every target's receiver within range, in the world's list order.
  [[nodiscard]] virtual std::vector<Components::DamageReceiver*> GetEnemiesInRange(stage::Vector3 position,
                                                                                   float range) const = 0;
  // A fighter's target and the size of the group it was picked from (see DefaultFactionManager).
  [[nodiscard]] virtual std::pair<int, Entities::Entity*> GetNearestEnemyInRange(stage::Vector3 position,
                                                                                 float range) const = 0;
  // The nearest wounded unit (not a statue) within range, for healers; null when there is none.
  [[nodiscard]] virtual Entities::Entity* GetNearestInRange(stage::Vector3 position, float range) const = 0;
};

}  // namespace Engine::Manager
