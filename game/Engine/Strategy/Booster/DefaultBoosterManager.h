// The booster table and, in a battle, the dispatch of each booster's effects to the battle's
// booster entity: timed effects to its countdowns, units and statue health to its own handlers.
#pragma once

#include <functional>

#include "Engine/Strategy/Booster/BoosterConfig.h"
#include "Engine/Strategy/Booster/IBoosterControl.h"
#include "Engine/Strategy/Booster/IBoosterManager.h"
#include "stage/core/Handle.h"

namespace Engine::Manager {
class IEntityManager;
}

namespace Engine::Strategy::Booster {

class DefaultBoosterManager final : public IBoosterManager {
 public:
  using ProcessHandler = std::function<void(BoosterType, float)>;

  // The shops: the table only; applying a booster does nothing.
  explicit DefaultBoosterManager(BoosterConfig config);
  // A battle: effects go to the battle's booster entity, progress reports to `processCallback`.
  DefaultBoosterManager(BoosterConfig config, stage::Handle<IBoosterControl> boosterControl,
                        ProcessHandler processCallback);
  // The same with the first booster entity registered in the battle world.
  DefaultBoosterManager(BoosterConfig config, const Manager::IEntityManager& world, ProcessHandler processCallback);
  // The booster entity reports to this manager until it goes.
  DefaultBoosterManager(const DefaultBoosterManager&) = delete;
  DefaultBoosterManager& operator=(const DefaultBoosterManager&) = delete;
  ~DefaultBoosterManager() override;

  [[nodiscard]] const EntityBooster* GetBooster(BoosterType type) const override;
  // The used-booster conversions are sent only when an effect was applied.
  void ApplyBooster(BoosterType type) override;
  void ApplyEnemyAmbush() override;

 private:
  // Null, with a log line, when there is no booster entity or no such booster.
  [[nodiscard]] IBoosterControl* Control(BoosterType type) const;
  // Whether the element did something.
  static bool Dispatch(IBoosterControl& control, BoosterType type, const ElementBooster& element);

  stage::Handle<IBoosterControl> _boosterControl;
  ProcessHandler ProcessCallback;
  BoosterConfig boosterConfig;
};

}  // namespace Engine::Strategy::Booster
