// The end of every battle step: the world's destruction pass.
#pragma once

#include "Engine/Activity/IActivity.h"
#include "Engine/Manager/IEntityManager.h"

namespace Engine::Activity {

class DestructionActivity final : public IActivity {
 public:
  explicit DestructionActivity(Manager::IEntityManager& manager) : manager_(manager) {}

  void ProcessUpdate(float /*deltaSeconds*/) override { manager_.ProcessDestroy(); }

 private:
  Manager::IEntityManager& manager_;
};

}  // namespace Engine::Activity
