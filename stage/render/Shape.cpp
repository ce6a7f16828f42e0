/*
 * Builds shapes in local coordinates and places them on screen at draw time. Filled shapes and
 * meshes are stored as triangles and go to DrawGeometry, while lines stay a path for DrawPolyline.
 * Drawing reuses mutable buffers, so one shape must not be drawn from two threads at once.
 */
#include "stage/render/Shape.h"

#include <algorithm>
#include <numbers>

#include "stage/render/Camera2D.h"
#include "stage/render/Renderer.h"
#include "stage/render/Triangulate.h"

namespace stage {

Shape Shape::Filled(std::vector<Vector2> points, std::vector<int> indices) {
  Shape shape;
  shape.vertices_.reserve(points.size());
  // White vertices let the shape's own colour through unchanged when Draw multiplies the two.
  for (const Vector2 p : points) shape.vertices_.push_back({p, Color::White});
  shape.indices_ = std::move(indices);
  return shape;
}

Shape Shape::Rectangle(Vector2 size) {
  const float hx = size.x * 0.5F;
  const float hy = size.y * 0.5F;
  return Filled({{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}}, {0, 1, 2, 0, 2, 3});
}

Shape Shape::Circle(float radius, int segments) {
  // Fewer than three segments would enclose no area. With three, the triangles are 0-1-2, 0-2-3
  // and 0-3-1.
  const int count = std::max(3, segments);
  std::vector<Vector2> points{{0.0F, 0.0F}};
  std::vector<int> indices;
  for (int i = 0; i < count; ++i) {
    const float angle = 2.0F * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
    points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % count});
  }
  return Filled(std::move(points), std::move(indices));
}

Shape Shape::Polygon(std::vector<Vector2> points) {
  // Must run before the points are moved into Filled.
  std::vector<int> indices = TriangulatePolygon(points);
  return Filled(std::move(points), std::move(indices));
}

Shape Shape::Line(std::vector<Vector2> points, float width, bool closed) {
  Shape shape;
  shape.linePath_ = std::move(points);
  // A width of zero still shows, because the renderer widens lines to at least one pixel.
  shape.lineWidth_ = std::max(0.0F, width);
  shape.lineClosed_ = closed;
  return shape;
}

Shape Shape::Mesh(std::vector<MeshVertex> vertices, std::vector<int> indices) {
  const int count = static_cast<int>(vertices.size());
  const bool valid = indices.size() % 3 == 0 &&
                     std::all_of(indices.begin(), indices.end(), [count](int i) { return i >= 0 && i < count; });
  Shape shape;
  if (!valid) return shape;
  shape.vertices_ = std::move(vertices);
  shape.indices_ = std::move(indices);
  return shape;
}

void Shape::Draw(Renderer& renderer, const Camera2D& camera) const {
  if (color.a <= 0.0F) return;
  const auto toScreen = [&](Vector2 local) {
    // Scale, then rotation, then translation: another order would skew the shape or swing it
    // around the world origin.
    return camera.WorldToScreen(pose.position + Rotate(Scale(local, pose.scale), pose.rotationDegrees));
  };
  if (!linePath_.empty()) {
    screenPath_.clear();
    for (const Vector2 p : linePath_) screenPath_.push_back(toScreen(p));
    // The width follows the camera's zoom but not the pose's scale.
    renderer.DrawPolyline(screenPath_, lineClosed_, color, lineWidth_ * camera.PixelsPerUnit());
    return;
  }
  // Needed because the renderer would read vertices without indices as loose triangles.
  if (indices_.empty()) return;
  screen_.resize(vertices_.size());
  for (std::size_t i = 0; i < vertices_.size(); ++i) {
    const Vector2 p = toScreen(vertices_[i].position);
    screen_[i] = SDL_Vertex{{p.x, p.y}, (vertices_[i].color * color).ToSdl(), {0.0F, 0.0F}};
  }
  renderer.DrawGeometry(screen_, indices_);
}

}  // namespace stage
