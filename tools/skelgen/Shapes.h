// Attachment objects of the skeleton format, built in bone space: polygons, circles, lines.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace skelgen {

using Json = nlohmann::ordered_json;
using Point = std::pair<float, float>;

// Three decimals keep the files small and stable from build to build.
[[nodiscard]] float Round(float value);
[[nodiscard]] Json Polygon(const std::vector<Point>& points, const std::string& color);
[[nodiscard]] Json Circle(float x, float y, float radius, const std::string& color);
[[nodiscard]] Json Line(const std::vector<Point>& points, float width, const std::string& color);
// Points on a circular arc from one angle to another (degrees, counter-clockwise), ends included.
[[nodiscard]] std::vector<Point> Arc(float cx, float cy, float radius, float fromDegrees, float toDegrees, int steps);
[[nodiscard]] std::vector<Point> Scaled(std::vector<Point> points, float factor);

}  // namespace skelgen
