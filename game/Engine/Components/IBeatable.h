// A unit's task state (soldiering or mining) as a knock-back sees it: thrown, the unit drops its
// tasks and is Beaten; landed, a Beaten unit is Idle again.
#pragma once

namespace Engine::Components {

class IBeatable {
 public:
  virtual ~IBeatable() = default;
  // Stops every task and enters Beaten.
  virtual void BeBeaten() = 0;
  // Beaten becomes Idle; any other state stays.
  virtual void EndBeaten() = 0;

 protected:
  IBeatable() = default;
  IBeatable(const IBeatable&) = default;
  IBeatable& operator=(const IBeatable&) = default;
};

}  // namespace Engine::Components
