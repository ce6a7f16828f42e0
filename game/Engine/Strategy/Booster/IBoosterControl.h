// What the battle's booster entity does for the booster manager: it runs the timed effects and
// makes the units of provider, health and ambush boosters.
#pragma once

#include <cstdint>
#include <functional>

#include "Engine/Entities/EntityType.h"
#include "Engine/Strategy/BoosterType.h"

namespace Engine::Strategy::Booster {

class TimedBoosters;

class IBoosterControl {
 public:
  virtual ~IBoosterControl() = default;

  // The battle's timed effects, held by the entity's booster component.
  [[nodiscard]] virtual TimedBoosters& Boosters() = 0;
  // Receives the progress of every timed effect, for the booster bar.
  virtual void SetProcessCallback(std::function<void(BoosterType, float)> callback) = 0;
  // One allied unit of the kind; `limited` refuses it while the army is full.
  virtual void ApplyProvideBooster(BoosterType type, Entities::EntityType kind, std::int32_t amount, bool limited) = 0;
  virtual void ApplyHealthBooster(BoosterType type, Entities::EntityType kind, std::int32_t amount) = 0;
  virtual void ApplyAmbushBooster(BoosterType type, Entities::EntityType kind, std::int32_t amount) = 0;
  virtual void ApplyEnemyAmbush(Entities::EntityType kind, std::int32_t amount) = 0;
};

}  // namespace Engine::Strategy::Booster
