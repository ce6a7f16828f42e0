// Vector shapes in the world: filled rectangles, circles and polygons, lines with a world-unit
// width, and meshes with per-vertex colours. The outline is built and triangulated once; each draw
// only transforms the vertices.
#pragma once

#include <SDL2/SDL_render.h>

#include <span>
#include <vector>

#include "stage/render/RenderTypes.h"
#include "stage/render/WorldDrawList.h"

namespace stage {

class Shape final : public IWorldDrawable {
 public:
  struct MeshVertex {
    Vector2 position;
    Color color = Color::White;
  };

  // Centred on the pose's position.
  [[nodiscard]] static Shape Rectangle(Vector2 size);
  [[nodiscard]] static Shape Circle(float radius, int segments = 32);
  // Simple polygons, convex or not, in either winding.
  [[nodiscard]] static Shape Polygon(std::vector<Vector2> points);
  [[nodiscard]] static Shape Line(std::vector<Vector2> points, float width, bool closed = false);
  // Three indices per triangle; out-of-range indices make the mesh draw nothing.
  [[nodiscard]] static Shape Mesh(std::vector<MeshVertex> vertices, std::vector<int> indices);

  Color color = Color::White;
  WorldPose pose;

  void Draw(Renderer& renderer, const Camera2D& camera) const override;

 private:
  Shape() = default;
  [[nodiscard]] static Shape Filled(std::vector<Vector2> points, std::vector<int> indices);

  std::vector<MeshVertex> vertices_;
  std::vector<int> indices_;
  // Lines keep their path and are widened in screen space, so they stay even under any zoom.
  std::vector<Vector2> linePath_;
  float lineWidth_ = 0.0F;
  bool lineClosed_ = false;
  // Per-draw scratch, kept to avoid an allocation per shape per frame.
  mutable std::vector<SDL_Vertex> screen_;
  mutable std::vector<Vector2> screenPath_;
};

}  // namespace stage
