// One stage of the battle step, run by the world in reverse registration order.
#pragma once

namespace Engine::Activity {

class IActivity {
 public:
  virtual ~IActivity() = default;

  virtual void ProcessUpdate(float deltaSeconds) = 0;
};

}  // namespace Engine::Activity
