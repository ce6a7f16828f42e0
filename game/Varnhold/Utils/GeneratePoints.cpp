/*
 * Evaluates quadratic and cubic Bezier curves in two ways. The step functions turn a step number
 * into t and return one position, with a heading taken from the curve's derivative. The list
 * functions wrap a curve in a lambda and let Generate sample it from origin to destination. The
 * setters at the end each move a single edge of a UI rectangle.
 */
#include "Varnhold/Utils/GeneratePoints.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace Varnhold::Utils {

namespace {

using stage::Vector3;

// The weights add up to 1, so the result is a blend of the three points: at t = 0.5 they are 0.25,
// 0.5 and 0.25.
Vector3 Quadratic(float t, const Vector3& p0, const Vector3& p1, const Vector3& p2) {
  const float u = 1.0F - t;
  return p0 * (u * u) + p1 * (2.0F * t * u) + p2 * (t * t);
}

Vector3 Cubic(float t, const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3) {
  const float u = 1.0F - t;
  return p0 * (u * u * u) + p1 * (3.0F * t * u * u) + p2 * (3.0F * t * t * u) + p3 * (t * t * t);
}

// Signed angle from (-1, 0) to the tangent; a vanishing tangent has no direction.
float AngleFromLeft(float x, float y) {
  // The fallback equals a heading straight left. It applies at t = 0 when the first control point
  // coincides with the origin.
  if (std::hypot(x, y) < 1e-15F) return 0.0F;
  // 0 - y keeps a zero y positive, so the reverse direction reads +180 rather than -180.
  const double radians = std::atan2(0.0F - y, 0.0F - x);
  // Straight up (0, 1) gives atan2(-1, 0), so -90; straight right gives 180.
  return static_cast<float>(radians * 180.0 / std::numbers::pi);
}

// A curve of no segments is all destination, rather than a division by zero.
float StepT(int step, int segments) {
  // Step 3 of 4 gives 0.75. The step is not clamped, so one above segments runs past the
  // destination.
  return segments > 0 ? static_cast<float>(step) / static_cast<float>(segments) : 1.0F;
}

std::vector<Vector3> Generate(int segments, const Vector3& destination, const std::function<Vector3(float)>& curve) {
  std::vector<Vector3> points;
  if (segments <= 0) return {Vector3{destination.x, destination.y, 0.0F}};
  points.reserve(static_cast<std::size_t>(segments) + 1);
  const float increment = 1.0F / static_cast<float>(segments);
  float t = 0.0F;
  // Four segments sample t = 0, 0.25, 0.5 and 0.75. The end is appended separately because
  // repeated adds of a rounded increment may miss 1.
  for (int index = 0; index < segments; ++index) {
    const Vector3 point = curve(t);
    points.push_back({point.x, point.y, 0.0F});
    t += increment;
  }
  points.push_back({destination.x, destination.y, 0.0F});
  return points;
}

}  // namespace

BezierPoint GeneratePoints::StepBezierPoint(int step, int segments, const Vector3& origin, const Vector3& control,
                                            const Vector3& destination) {
  const float t = StepT(step, segments);
  // Half the derivative; only its direction matters.
  const Vector3 tangent = destination * t + control * (1.0F - 2.0F * t) - origin * (1.0F - t);
  // Unlike the generated lists, the position keeps its interpolated z. The flip compares the
  // endpoints only, so it stays the same along the whole curve and is false for equal x.
  return {Quadratic(t, origin, control, destination), AngleFromLeft(tangent.x, tangent.y), origin.x < destination.x};
}

BezierPoint GeneratePoints::StepCubicBezierPoint(int step, int segments, const Vector3& origin, const Vector3& control1,
                                                 const Vector3& control2, const Vector3& destination) {
  const float t = StepT(step, segments);
  const float u = 1.0F - t;
  const Vector3 tangent =
      (control1 - origin) * (3.0F * u * u) + (control2 - control1) * (6.0F * u * t) + (destination - control2) * (3.0F * t * t);
  return {Cubic(t, origin, control1, control2, destination), AngleFromLeft(tangent.x, tangent.y),
          origin.x < destination.x};
}

std::vector<Vector3> GeneratePoints::GenerateBezierPoints(int segments, const Vector3& origin, const Vector3& control,
                                                          const Vector3& destination) {
  return Generate(segments, destination, [&](float t) { return Quadratic(t, origin, control, destination); });
}

std::vector<Vector3> GeneratePoints::GenerateCubicBezierPoints(int segments, const Vector3& origin,
                                                               const Vector3& control1, const Vector3& control2,
                                                               const Vector3& destination) {
  return Generate(segments, destination, [&](float t) { return Cubic(t, origin, control1, control2, destination); });
}

void GeneratePoints::SetLeft(stage::RectTransform& rect, float left) {
  rect.SetOffsetMin({left, rect.OffsetMin().y});
}

void GeneratePoints::SetRight(stage::RectTransform& rect, float right) {
  // An inset of 10 is stored as -10; the y is read back so that the top edge stays put.
  rect.SetOffsetMax({-right, rect.OffsetMax().y});
}

void GeneratePoints::SetTop(stage::RectTransform& rect, float top) { rect.SetOffsetMax({rect.OffsetMax().x, -top}); }

void GeneratePoints::SetBottom(stage::RectTransform& rect, float bottom) {
  rect.SetOffsetMin({rect.OffsetMin().x, bottom});
}

}  // namespace Varnhold::Utils
