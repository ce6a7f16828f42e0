#include "stage/core/Affine2D.h"

#include <cmath>
#include <numbers>

namespace stage {

Affine2D Affine2D::FromTrs(Vector2 translation, float rotationDegrees, Vector2 scale) {
  // Nearly every transform is unrotated, and world positions are asked for all the time. The sine
  // of a zero is that zero (its sign included), so both ways give the same matrix.
  if (rotationDegrees == 0.0F) return {scale.x, rotationDegrees * scale.x, -rotationDegrees * scale.y, scale.y,
                                       translation.x, translation.y};
  const double radians = static_cast<double>(rotationDegrees) * std::numbers::pi / 180.0;
  const auto cosine = static_cast<float>(std::cos(radians));
  const auto sine = static_cast<float>(std::sin(radians));
  return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, translation.x, translation.y};
}

bool Affine2D::Invertible() const { return a * d - b * c != 0.0F; }

Affine2D Affine2D::Inverse() const {
  const float det = a * d - b * c;
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Affine2D operator*(const Affine2D& left, const Affine2D& right) {
  return {left.a * right.a + left.c * right.b,
          left.b * right.a + left.d * right.b,
          left.a * right.c + left.c * right.d,
          left.b * right.c + left.d * right.d,
          left.a * right.tx + left.c * right.ty + left.tx,
          left.b * right.tx + left.d * right.ty + left.ty};
}

}  // namespace stage
