/*
 * Draws a textured quad at a world pose. The texture is looked up on first use and remembered,
 * then the quad is sized in pixels, culled against the viewport and handed to DrawImage.
 */
#include "stage/render/Sprite.h"

#include <cmath>

#include "stage/render/Camera2D.h"
#include "stage/render/Renderer.h"

namespace stage {

void Sprite::SetTexturePath(std::string resourcePath) {
  if (resourcePath == texturePath_) return;
  texturePath_ = std::move(resourcePath);
  texture_ = nullptr;
  resolvedFrom_ = nullptr;
}

const Texture* Sprite::Resolve(TextureCache& textures) const {
  // A failed lookup is remembered as null too, so it is not retried until the path or the cache
  // changes.
  if (resolvedFrom_ != &textures) {
    texture_ = texturePath_.empty() ? nullptr : textures.Get(texturePath_);
    resolvedFrom_ = &textures;
  }
  return texture_;
}

std::optional<Vector2> Sprite::DrawnSize(TextureCache& textures) const {
  const Texture* texture = Resolve(textures);
  if (texture == nullptr) return std::nullopt;
  return size.value_or(Vector2{static_cast<float>(texture->Width()) / kPixelsPerUnit,
                               static_cast<float>(texture->Height()) / kPixelsPerUnit});
}

void Sprite::Draw(Renderer& renderer, const Camera2D& camera) const {
  const std::optional<Vector2> worldSize = DrawnSize(renderer.Textures());
  if (!worldSize || color.a <= 0.0F) return;
  const float ppu = camera.PixelsPerUnit();
  const float widthPx = std::abs(worldSize->x * pose.scale.x) * ppu;
  const float heightPx = std::abs(worldSize->y * pose.scale.y) * ppu;
  const Vector2 at = camera.WorldToScreen(pose.position);
  // The sprite's pivot has y up, the screen y down, hence 1 - y.
  const Vector2 pivotPx{pivot.x * widthPx, (1.0F - pivot.y) * heightPx};
  // Cheap cull: the pivot's distance to the farthest corner bounds the quad under any rotation.
  const float reach = std::hypot(std::max(pivotPx.x, widthPx - pivotPx.x), std::max(pivotPx.y, heightPx - pivotPx.y));
  if (at.x + reach < 0.0F || at.y + reach < 0.0F || at.x - reach > static_cast<float>(camera.ViewportWidthPx()) ||
      at.y - reach > static_cast<float>(camera.ViewportHeightPx())) {
    return;
  }
  ImageDraw options;
  options.tint = color;
  // DrawImage turns clockwise, so the sign is reversed.
  options.rotationDegrees = -pose.rotationDegrees;
  options.pivot = {pivot.x, 1.0F - pivot.y};
  // Sizes were made positive above, so a negative scale becomes a flip; together with flipX it
  // cancels out.
  options.flipX = flipX != (pose.scale.x < 0.0F);
  options.flipY = flipY != (pose.scale.y < 0.0F);
  renderer.DrawImage(*texture_, {at.x - pivotPx.x, at.y - pivotPx.y, widthPx, heightPx}, options);
}

}  // namespace stage
