// One frame's world drawing: things submitted with a sort key, drawn back to front by sorting
// layer, then order in layer, then depth (larger z is farther, drawn first), then submission order.
#pragma once

#include <vector>

#include "stage/render/RenderTypes.h"

namespace stage {

class Camera2D;
class Renderer;

// Where a world drawable is: position (y up), depth, counter-clockwise rotation, scale.
struct WorldPose {
  Vector2 position;
  float z = 0.0F;
  float rotationDegrees = 0.0F;
  Vector2 scale{1.0F, 1.0F};
};

struct SortKey {
  int layer = 0;
  int order = 0;
  float z = 0.0F;
};

class IWorldDrawable {
 public:
  virtual ~IWorldDrawable() = default;
  virtual void Draw(Renderer& renderer, const Camera2D& camera) const = 0;
};

class WorldDrawList final {
 public:
  // The drawable must live until Draw; nothing is kept after it.
  void Submit(const SortKey& key, const IWorldDrawable& drawable);
  void Draw(Renderer& renderer, const Camera2D& camera);
  [[nodiscard]] std::size_t Size() const { return items_.size(); }

 private:
  struct Item {
    SortKey key;
    std::size_t sequence;
    const IWorldDrawable* drawable;
  };
  std::vector<Item> items_;
};

}  // namespace stage
