// A textured quad in the world: texture by resource path, tint and alpha, flips, size in world
// units (the texture's pixels at 100 per unit when unset), pivot, pose.
#pragma once

#include <optional>
#include <string>

#include "stage/render/RenderTypes.h"
#include "stage/render/WorldDrawList.h"

namespace stage {

class Texture;
class TextureCache;

class Sprite final : public IWorldDrawable {
 public:
  static constexpr float kPixelsPerUnit = 100.0F;

  // Swapping the path takes effect on the next draw; an unknown path draws nothing.
  void SetTexturePath(std::string resourcePath);
  [[nodiscard]] const std::string& TexturePath() const { return texturePath_; }

  Color color = Color::White;
  bool flipX = false;
  bool flipY = false;
  std::optional<Vector2> size;
  // As a fraction of the size, y up: (0.5, 0.5) is the centre, (0.5, 0) the bottom middle.
  Vector2 pivot{0.5F, 0.5F};
  WorldPose pose;

  // The world size it is drawn at, or nullopt while the texture is missing.
  [[nodiscard]] std::optional<Vector2> DrawnSize(TextureCache& textures) const;
  void Draw(Renderer& renderer, const Camera2D& camera) const override;

 private:
  [[nodiscard]] const Texture* Resolve(TextureCache& textures) const;

  std::string texturePath_;
  // Resolved once per path and cache: the cache never drops entries, so the pointer stays valid.
  mutable const Texture* texture_ = nullptr;
  mutable const TextureCache* resolvedFrom_ = nullptr;
};

}  // namespace stage
