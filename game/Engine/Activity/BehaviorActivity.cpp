/*
 * Ticks a copied batch of behaviour hosts, handing each the step length first because timed waits
 * read it during the tick.
 */
#include "Engine/Activity/BehaviorActivity.h"

#include "Engine/Manager/IEntityManager.h"

namespace Engine::Activity {

void BehaviorActivity::ProcessUpdate(float deltaSeconds) {
  for (Components::HasBehavior* behavior : items_.Take(manager_.FindComponents<Components::HasBehavior>())) {
    behavior->SetTimeStep(step_);
    behavior->Tick(deltaSeconds);
  }
}

}  // namespace Engine::Activity
