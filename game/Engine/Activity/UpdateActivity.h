// Runs the update callbacks of every cached updater once per battle step.
#pragma once

#include "Engine/Activity/BoundedBatch.h"
#include "Engine/Activity/IActivity.h"
#include "Engine/Components/Updater.h"

namespace Engine::Manager {
class IEntityManager;
}

namespace Engine::Activity {

class UpdateActivity final : public IActivity {
 public:
  explicit UpdateActivity(Manager::IEntityManager& manager) : manager_(manager) {}

  void ProcessUpdate(float deltaSeconds) override;

 private:
  Manager::IEntityManager& manager_;
  BoundedBatch<Components::Updater> items_;
};

}  // namespace Engine::Activity
