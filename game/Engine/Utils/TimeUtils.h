// The engine's scaled duration of the last frame, as battle code reads it.
#pragma once

#include "stage/core/Time.h"

namespace Engine::Utils {

class TimeUtils final {
 public:
  [[nodiscard]] static float GetDelta() { return static_cast<float>(stage::Time::DeltaTime()); }
};

}  // namespace Engine::Utils
