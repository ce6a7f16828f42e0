// Float comparison of the audio settings: equal when the difference is below the larger of
// 1e-6 times the larger magnitude and 8 times the smallest positive float.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Omberlyn {

[[nodiscard]] inline bool Approximately(float a, float b) {
  const float tolerance = std::max(1e-6F * std::max(std::fabs(a), std::fabs(b)),
                                   std::numeric_limits<float>::denorm_min() * 8.0F);
  return std::fabs(b - a) < tolerance;
}

}  // namespace Omberlyn
