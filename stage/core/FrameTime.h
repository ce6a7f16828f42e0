// The times of one frame, handed to the pluggable frame phases.
#pragma once

#include <cstdint>

namespace stage {

// The phases other modules plug into (core knows nothing of input, tweens or rendering).
enum class FramePhase { PlatformEvents, Tweens, Render };

struct FrameTime {
  double realSeconds = 0.0;  // Clocks::Monotonic() at the start of the frame
  double unscaledDeltaSeconds = 0.0;
  double deltaSeconds = 0.0;     // scaled
  double unscaledSeconds = 0.0;  // unscaled time since start
  double scaledSeconds = 0.0;    // scaled time since start
  std::uint64_t frameCount = 0;
};

}  // namespace stage
