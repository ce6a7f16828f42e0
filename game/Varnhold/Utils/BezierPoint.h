// One point of a curved flight: where it is, its heading and whether its sprite is flipped.
#pragma once

#include "stage/core/Vector.h"

namespace Varnhold::Utils {

struct BezierPoint {
  stage::Vector3 Position;
  // Degrees from the leftward direction to the tangent, counter-clockwise positive.
  float Angle = 0.0F;
  // The flight goes from left to right.
  bool Flip = false;
};

}  // namespace Varnhold::Utils
