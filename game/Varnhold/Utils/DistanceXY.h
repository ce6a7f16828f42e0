// The squared distance of every battle range test; depth (z) never counts.
#pragma once

#include "stage/core/Vector.h"

namespace Varnhold::Utils {

class DistanceXY final {
 public:
  DistanceXY() = delete;

  [[nodiscard]] static float DistancePower2(const stage::Vector3& a, const stage::Vector3& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
  }
};

}  // namespace Varnhold::Utils
