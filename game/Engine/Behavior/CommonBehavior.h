// The tree tasks every unit shares: whether it lives, which order its army stands under, and
// timed waits counted in ticks of its own tree. Unit classes also ask it for the army's order.
#pragma once

#include "Engine/Components/EntityComponent.h"
#include "Engine/Manager/ControlCommand.h"
#include "stage/behavior/ITreeTaskProvider.h"

namespace stage {
class TreeTask;
}
namespace Varnhold::Manager {
class IControlManager;
}
namespace Engine::Components {
class HasBehavior;
}

namespace Engine::Behavior {

class CommonBehavior final : public stage::ComponentOf<CommonBehavior, Components::EntityComponent>,
                             public stage::ITreeTaskProvider {
 public:
  static constexpr const char* kTypeName = "CommonBehavior";

  CommonBehavior() = default;
  // A copy finds the entity and behaviour host of its own object when it is created.
  CommonBehavior(const CommonBehavior& other) : ComponentOf(other) {}

  // The Ally side's manager for an Ally unit, the enemy's for any other; null outside a world.
  [[nodiscard]] Varnhold::Manager::IControlManager* GetControlManager() const;
  [[nodiscard]] bool GetAttackCommand() const;
  [[nodiscard]] bool GetIsRetreat() const;

  [[nodiscard]] bool IsAlive() const;
  // A special unit always defends, whatever its army's order.
  [[nodiscard]] bool IsRetreatCommand(stage::TreeTask& task) const;
  [[nodiscard]] bool IsDefenseCommand(stage::TreeTask& task) const;
  [[nodiscard]] bool IsAttackCommand(stage::TreeTask& task) const;
  // Tower garrisons read the order inverted: they man the tower while the army retreats.
  [[nodiscard]] bool IsTowerRetreatCommand() const;
  [[nodiscard]] bool IsTowerDefenseCommand() const;
  void WaitTime(stage::TreeTask& task, float durationSeconds) const;
  // The duration is drawn afresh on every tick, both bounds included.
  void WaitTime(stage::TreeTask& task, float minDurationSeconds, float maxDurationSeconds) const;

  void RegisterTasks(stage::TreeTaskRegistry& registry) override;

 protected:
  void OnCreate() override;

 private:
  // The army's order, Defense when the unit is in no world.
  [[nodiscard]] Manager::ControlCommand Command() const;
  [[nodiscard]] bool CommandIs(stage::TreeTask& task, Manager::ControlCommand command) const;

  [[nodiscard]] Components::HasBehavior* Host() const;

  // Both live on the same object, so they live as long as this component.
  Entities::Entity* entity_ = nullptr;
  mutable Components::HasBehavior* behavior_ = nullptr;
};

}  // namespace Engine::Behavior
