/*
 * Passes the step's delta to a batch of updaters that was copied before the first callback runs.
 */
#include "Engine/Activity/UpdateActivity.h"

#include "Engine/Manager/IEntityManager.h"

namespace Engine::Activity {

void UpdateActivity::ProcessUpdate(float deltaSeconds) {
  for (Components::Updater* updater : items_.Take(manager_.FindComponents<Components::Updater>())) {
    updater->ProcessUpdate(deltaSeconds);
  }
}

}  // namespace Engine::Activity
