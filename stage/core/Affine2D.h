// A 2D affine map (rotation, scale and translation in the plane), the world matrix of a transform.
#pragma once

#include "stage/core/Vector.h"

namespace stage {

struct Affine2D {
  // | a c tx |
  // | b d ty |
  float a = 1.0F;
  float b = 0.0F;
  float c = 0.0F;
  float d = 1.0F;
  float tx = 0.0F;
  float ty = 0.0F;

  [[nodiscard]] static Affine2D FromTrs(Vector2 translation, float rotationDegrees, Vector2 scale);
  [[nodiscard]] Vector2 Apply(Vector2 point) const {
    return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
  }
  // False when the map is singular (a zero scale).
  [[nodiscard]] bool Invertible() const;
  [[nodiscard]] Affine2D Inverse() const;
  friend Affine2D operator*(const Affine2D& left, const Affine2D& right);
};

}  // namespace stage
