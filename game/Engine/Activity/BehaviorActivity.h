// Ticks every cached behaviour tree once per battle step.
#pragma once

#include "Engine/Activity/BoundedBatch.h"
#include "Engine/Activity/IActivity.h"
#include "Engine/Components/HasBehavior.h"

namespace Engine::Manager {
class IEntityManager;
}

namespace Engine::Activity {

class BehaviorActivity final : public IActivity {
 public:
  BehaviorActivity(Manager::IEntityManager& manager, float stepSeconds) : manager_(manager), step_(stepSeconds) {}

  void ProcessUpdate(float deltaSeconds) override;

 private:
  Manager::IEntityManager& manager_;
  // Carries its start position from step to step, so it is a member and not a local of
  // ProcessUpdate.
  BoundedBatch<Components::HasBehavior> items_;
  // Handed to each host before its tick; CommonBehavior's waits count by the host's step, not by
  // deltaSeconds.
  float step_;
};

}  // namespace Engine::Activity
