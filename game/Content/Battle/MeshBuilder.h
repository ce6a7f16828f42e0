// Coloured triangles gathered into one mesh, so a whole drawing (a landscape band, a gold pile,
// an arrow) is one shape and one draw.
#pragma once

#include <string>
#include <vector>

#include "stage/core/Vector.h"
#include "stage/render/RenderTypes.h"
#include "stage/render/Shape.h"

namespace stage {
class Object;
}

namespace Content {

class MeshBuilder {
 public:
  void Triangle(stage::Vector2 a, stage::Vector2 b, stage::Vector2 c, const stage::Color& color) {
    Triangle(a, b, c, color, color, color);
  }
  void Triangle(stage::Vector2 a, stage::Vector2 b, stage::Vector2 c, const stage::Color& ca, const stage::Color& cb,
                const stage::Color& cc);
  // An axis-aligned quad shaded from its top colour to its bottom colour.
  void Quad(stage::Vector2 bottomLeft, stage::Vector2 topRight, const stage::Color& top, const stage::Color& bottom);
  // A quad along the segment from `from` to `to`, `width` across.
  void Bar(stage::Vector2 from, stage::Vector2 to, float width, const stage::Color& color);
  void Ellipse(stage::Vector2 centre, stage::Vector2 radius, const stage::Color& color, int segments = 18);
  // The band between a line and a flat bottom, the line's colour fading to `bottomColor`.
  void Ridge(const std::vector<stage::Vector2>& line, float bottomY, const stage::Color& topColor,
             const stage::Color& bottomColor);

  // Adds the mesh as a child drawn at `order` (higher is nearer) and returns that child.
  stage::Object& AddTo(stage::Object& parent, const std::string& name, int order);

 private:
  std::vector<stage::Shape::MeshVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace Content
