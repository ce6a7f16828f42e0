// A vector shape or mesh on an object (rectangles, circles, polygons, lines, coloured meshes).
#pragma once

#include "stage/render/Shape.h"
#include "stage/render/WorldRenderer.h"

namespace stage {

class ShapeRenderer final : public ComponentOf<ShapeRenderer, WorldRenderer> {
 public:
  ShapeRenderer() : shape_(Shape::Rectangle({1.0F, 1.0F})) {}

  // The shape's own colour and pose are replaced by the renderer's colour and the object's pose.
  void SetShape(Shape shape) { shape_ = std::move(shape); }
  [[nodiscard]] const Color& GetColor() const { return shape_.color; }
  void SetColor(const Color& color) { shape_.color = color; }

 protected:
  void Submit(WorldDrawList& list, const SortingLayers& layers) override;

 private:
  Shape shape_;
};

}  // namespace stage
