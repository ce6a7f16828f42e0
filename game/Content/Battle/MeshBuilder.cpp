/*
 * Gathers coloured triangles in a vertex list and an index list, then hands both over as one mesh.
 * The larger shapes are all broken down into calls of Triangle, which is the only place that adds
 * to the lists. AddTo ends a drawing: it gives the lists to a new child's renderer and leaves the
 * builder empty for the next one.
 */
#include "Content/Battle/MeshBuilder.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "stage/core/Object.h"
#include "stage/render/ShapeRenderer.h"

namespace Content {

using stage::Color;
using stage::Vector2;

// Corners are not shared between triangles, so neighbours can differ in colour. With 6 vertices
// stored, the new indices are 6, 7 and 8.
void MeshBuilder::Triangle(Vector2 a, Vector2 b, Vector2 c, const Color& ca, const Color& cb, const Color& cc) {
  const int first = static_cast<int>(vertices_.size());
  vertices_.push_back({a, ca});
  vertices_.push_back({b, cb});
  vertices_.push_back({c, cc});
  indices_.insert(indices_.end(), {first, first + 1, first + 2});
}

void MeshBuilder::Quad(Vector2 bottomLeft, Vector2 topRight, const Color& top, const Color& bottom) {
  const Vector2 topLeft{bottomLeft.x, topRight.y};
  const Vector2 bottomRight{topRight.x, bottomLeft.y};
  // The quad is split from bottom left to top right. Both halves use the same colours at the ends
  // of that diagonal, so the shading meets along it.
  Triangle(bottomLeft, topLeft, topRight, bottom, top, top);
  Triangle(bottomLeft, topRight, bottomRight, bottom, top, bottom);
}

void MeshBuilder::Bar(Vector2 from, Vector2 to, float width, const Color& color) {
  const Vector2 along = to - from;
  const float length = std::sqrt(along.x * along.x + along.y * along.y);
  // A segment without length has no direction and would divide by zero below, so it adds nothing.
  if (length <= 0.0F) return;
  // `along` turned a quarter and scaled to half the width. From (0, 0) to (4, 0) with width 2 the
  // factor is 0.25 and the side (0, 1), so the bar runs from y -1 to 1.
  const Vector2 side = Vector2{-along.y, along.x} * (0.5F * width / length);
  Triangle(from - side, from + side, to + side, color);
  Triangle(from - side, to + side, to - side, color);
}

// A fan of triangles around the centre, where `radius` holds the half width and half height. Four
// segments give a diamond; zero or fewer add nothing.
void MeshBuilder::Ellipse(Vector2 centre, Vector2 radius, const Color& color, int segments) {
  for (int i = 0; i < segments; ++i) {
    const float a0 = 2.0F * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
    const float a1 = 2.0F * std::numbers::pi_v<float> * static_cast<float>(i + 1) / static_cast<float>(segments);
    Triangle(centre, {centre.x + std::cos(a0) * radius.x, centre.y + std::sin(a0) * radius.y},
             {centre.x + std::cos(a1) * radius.x, centre.y + std::sin(a1) * radius.y}, color);
  }
}

void MeshBuilder::Ridge(const std::vector<Vector2>& line, float bottomY, const Color& topColor,
                        const Color& bottomColor) {
  // Written as i + 1 < size because size() - 1 would wrap around for an empty line. Lines of fewer
  // than two points draw nothing.
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const Vector2 a = line[i];
    const Vector2 b = line[i + 1];
    Triangle({a.x, bottomY}, a, b, bottomColor, topColor, topColor);
    Triangle({a.x, bottomY}, b, {b.x, bottomY}, bottomColor, topColor, bottomColor);
  }
}

stage::Object& MeshBuilder::AddTo(stage::Object& parent, const std::string& name, int order) {
  stage::Object& child = parent.AddChild(name);
  auto& renderer = child.AddComponent<stage::ShapeRenderer>();
  renderer.SetShape(stage::Shape::Mesh(std::move(vertices_), std::move(indices_)));
  renderer.SetSortingOrder(order);
  // A moved-from vector's content is unspecified, so both are cleared to make the next drawing's
  // indices start at 0 again.
  vertices_.clear();
  indices_.clear();
  return child;
}

}  // namespace Content
