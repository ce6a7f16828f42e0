/*
 * Banks scaled frame time and spends it in whole steps: 0.02 s at speed 2 adds 0.04 s, enough for
 * two steps with about 0.007 s left over.
 */
#include "Engine/Utils/StepAccumulator.h"

#include <algorithm>
#include <cmath>

namespace Engine::Utils {

int StepAccumulator::Advance(float frameSeconds, float speed, const std::function<void(float)>& step) {
  // A NaN or infinity would stay in the accumulator for good, so such a frame is dropped.
  if (!std::isfinite(frameSeconds) || !std::isfinite(speed)) return 0;
  accumulated_ += std::clamp(frameSeconds, 0.0F, kMaxFrameSeconds) * std::max(speed, 0.0F);
  int steps = 0;
  while (accumulated_ >= kStepSeconds) {
    accumulated_ -= kStepSeconds;
    ++steps;
    step(kStepSeconds);
  }
  return steps;
}

}  // namespace Engine::Utils
