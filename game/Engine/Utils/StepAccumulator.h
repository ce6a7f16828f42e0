// Turns frame time into the battle's fixed steps: the frame's delta times the battle speed is
// accumulated and one step runs per whole step time, the remainder carried to the next frame.
// The frame delta is capped first, so a stall (a dragged window, a debugger) never runs hundreds
// of steps in one frame.
#pragma once

#include <functional>

namespace Engine::Utils {

class StepAccumulator final {
 public:
  static constexpr float kStepSeconds = 0.016666668F;
  static constexpr float kMaxFrameSeconds = 1.0F / 3.0F;

  // Runs `step` with kStepSeconds once per whole step now due; gives how many ran.
  int Advance(float frameSeconds, float speed, const std::function<void(float)>& step);
  [[nodiscard]] float Remainder() const { return accumulated_; }

 private:
  float accumulated_ = 0.0F;
};

}  // namespace Engine::Utils
