// Advances the matches of the step: those preparing to fight, then those fighting.
#pragma once

#include "Engine/Activity/IActivity.h"

namespace Engine::Manager {
class IEntityManager;
}

namespace Engine::Activity {

class FightingActivity final : public IActivity {
 public:
  explicit FightingActivity(Manager::IEntityManager& manager) : manager_(manager) {}

  void ProcessUpdate(float deltaSeconds) override;

 private:
  Manager::IEntityManager& manager_;
};

}  // namespace Engine::Activity
