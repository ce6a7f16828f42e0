// Points along quadratic and cubic Bezier curves, for projectiles and flying rewards.
#pragma once

#include <vector>

#include "Varnhold/Utils/BezierPoint.h"
#include "stage/ui/RectTransform.h"

namespace Varnhold::Utils {

class GeneratePoints final {
 public:
  GeneratePoints() = delete;

  // The point at t = step / segments.
  [[nodiscard]] static BezierPoint StepBezierPoint(int step, int segments, const stage::Vector3& origin,
                                                   const stage::Vector3& control, const stage::Vector3& destination);
  [[nodiscard]] static BezierPoint StepCubicBezierPoint(int step, int segments, const stage::Vector3& origin,
                                                        const stage::Vector3& control1, const stage::Vector3& control2,
                                                        const stage::Vector3& destination);
  // segments + 1 positions with z = 0, t accumulated by repeated adds, the last one exactly the
  // destination's x and y.
  [[nodiscard]] static std::vector<stage::Vector3> GenerateBezierPoints(int segments, const stage::Vector3& origin,
                                                                        const stage::Vector3& control,
                                                                        const stage::Vector3& destination);
  [[nodiscard]] static std::vector<stage::Vector3> GenerateCubicBezierPoints(int segments, const stage::Vector3& origin,
                                                                             const stage::Vector3& control1,
                                                                             const stage::Vector3& control2,
                                                                             const stage::Vector3& destination);

  // One edge inset of a rectangle: left and bottom are the lower-left offset, right and top the
  // upper-right offset negated.
  static void SetLeft(stage::RectTransform& rect, float left);
  static void SetRight(stage::RectTransform& rect, float right);
  static void SetTop(stage::RectTransform& rect, float top);
  static void SetBottom(stage::RectTransform& rect, float bottom);
};

}  // namespace Varnhold::Utils
