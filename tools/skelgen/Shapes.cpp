/*
 * Turns points and measures into the JSON attachment objects of the skeleton format. Numbers that
 * go into an attachment pass through Round, while Arc and Scaled return plain points at full
 * precision, to be rounded when they reach Polygon or Line.
 */
#include "tools/skelgen/Shapes.h"

#include <cmath>
#include <numbers>

namespace skelgen {

namespace {
Json Flat(const std::vector<Point>& points) {
  Json flat = Json::array();
  for (const auto& [x, y] : points) {
    flat.push_back(Round(x));
    flat.push_back(Round(y));
  }
  return flat;
}
}  // namespace

// A small negative such as -0.0004 rounds to negative zero, which would be written as -0.0, so
// zero is returned as plain 0.0.
float Round(float value) {
  const float rounded = std::round(value * 1000.0F) / 1000.0F;
  return rounded == 0.0F ? 0.0F : rounded;
}

Json Polygon(const std::vector<Point>& points, const std::string& color) {
  return {{"type", "polygon"}, {"points", Flat(points)}, {"color", color}};
}

Json Circle(float x, float y, float radius, const std::string& color) {
  return {{"type", "circle"}, {"x", Round(x)}, {"y", Round(y)}, {"radius", Round(radius)}, {"color", color}};
}

Json Line(const std::vector<Point>& points, float width, const std::string& color) {
  return {{"type", "line"}, {"points", Flat(points)}, {"width", Round(width)}, {"color", color}};
}

// Gives steps + 1 points, and steps must be at least 1 because it divides: 0 to 90 degrees in 3
// steps gives 0, 30, 60 and 90.
std::vector<Point> Arc(float cx, float cy, float radius, float fromDegrees, float toDegrees, int steps) {
  std::vector<Point> points;
  for (int i = 0; i <= steps; ++i) {
    const float degrees = fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps);
    const float radians = degrees * std::numbers::pi_v<float> / 180.0F;
    points.emplace_back(cx + radius * std::cos(radians), cy + radius * std::sin(radians));
  }
  return points;
}

std::vector<Point> Scaled(std::vector<Point> points, float factor) {
  for (auto& [x, y] : points) {
    x *= factor;
    y *= factor;
  }
  return points;
}

}  // namespace skelgen
