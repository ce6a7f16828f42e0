// Turns a posed skeleton into triangles and draws them through Renderer::DrawGeometry, one call
// per run of slots sharing a texture (all vector shapes go in one call). The world component and
// a screen-space widget differ only in the map from skeleton space to screen pixels.
#pragma once

#include <SDL2/SDL_render.h>

#include <vector>

#include "stage/core/Affine2D.h"
#include "stage/render/RenderTypes.h"
#include "stage/render/WorldDrawList.h"

namespace stage {

class Renderer;
class Skeleton;
class Texture;

class SkeletonMesh final : public IWorldDrawable {
 public:
  // The skeleton must outlive every draw.
  explicit SkeletonMesh(const Skeleton* skeleton = nullptr) : skeleton_(skeleton) {}

  void SetSkeleton(const Skeleton* skeleton) { skeleton_ = skeleton; }
  // World placement for Draw; a negative x scale mirrors the skeleton (facing).
  WorldPose pose;
  Color tint = Color::White;

  void Draw(Renderer& renderer, const Camera2D& camera) const override;
  // Draws with an explicit skeleton-space to screen-pixel map, the tint times `extraTint`.
  void DrawMapped(Renderer& renderer, const Affine2D& skeletonToScreen, const Color& extraTint = Color::White) const;

 private:
  void Flush(Renderer& renderer, const Texture* texture) const;

  const Skeleton* skeleton_;
  mutable std::vector<SDL_Vertex> vertices_;
  mutable std::vector<int> indices_;
};

// The affine map a point function applies, read from three points; `unit` source units become one.
template <typename PointMap>
[[nodiscard]] Affine2D SampleAffine(const PointMap& map, float unit = 1.0F) {
  const Vector2 origin = map(Vector2{0.0F, 0.0F});
  const Vector2 x = map(Vector2{unit, 0.0F}) - origin;
  const Vector2 y = map(Vector2{0.0F, unit}) - origin;
  return {x.x, x.y, y.x, y.y, origin.x, origin.y};
}

// The map the camera applies to world points (it is affine: scale, y flip, translation).
[[nodiscard]] Affine2D WorldToScreenMap(const Camera2D& camera);

}  // namespace stage
