// Hosts the entity's behaviour tree on the battle's fixed step: time accumulates and the tree
// ticks once per whole TimeStep.
#pragma once

#include "Engine/Components/EntityComponent.h"

namespace stage {
class BehaviorTreeRunner;
}

namespace Engine::Components {

class HasBehavior final : public stage::ComponentOf<HasBehavior, EntityComponent> {
 public:
  static constexpr const char* kTypeName = "HasBehavior";

  [[nodiscard]] float TimeStep() const { return timeStep_; }
  void SetTimeStep(float seconds) { timeStep_ = seconds; }
  void Tick(float deltaSeconds);

 protected:
  void OnCreate() override;

 private:
  float accumulatedTime_ = 0.0F;
  // The runner of the same object (never ticked by the frame loop), so it lives as long as this.
  stage::BehaviorTreeRunner* behavior_ = nullptr;
  float timeStep_ = 0.0F;
};

}  // namespace Engine::Components
