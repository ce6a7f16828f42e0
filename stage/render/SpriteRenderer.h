// A sprite on an object: texture by resource path (swappable at run time), colour, flips, size.
#pragma once

#include <optional>
#include <string>

#include "stage/render/Sprite.h"
#include "stage/render/WorldRenderer.h"

namespace stage {

class SpriteRenderer final : public ComponentOf<SpriteRenderer, WorldRenderer> {
 public:
  [[nodiscard]] const std::string& SpritePath() const { return sprite_.TexturePath(); }
  void SetSprite(std::string resourcePath) { sprite_.SetTexturePath(std::move(resourcePath)); }
  [[nodiscard]] const Color& GetColor() const { return sprite_.color; }
  void SetColor(const Color& color) { sprite_.color = color; }
  [[nodiscard]] bool FlipX() const { return sprite_.flipX; }
  void SetFlipX(bool flip) { sprite_.flipX = flip; }
  [[nodiscard]] bool FlipY() const { return sprite_.flipY; }
  void SetFlipY(bool flip) { sprite_.flipY = flip; }
  // World units; unset draws the texture at 100 pixels per unit.
  [[nodiscard]] const std::optional<Vector2>& Size() const { return sprite_.size; }
  void SetSize(std::optional<Vector2> size) { sprite_.size = size; }
  [[nodiscard]] Vector2 Pivot() const { return sprite_.pivot; }
  void SetPivot(Vector2 pivot) { sprite_.pivot = pivot; }
  [[nodiscard]] const Sprite& GetSprite() const { return sprite_; }

 protected:
  void Submit(WorldDrawList& list, const SortingLayers& layers) override;

 private:
  Sprite sprite_;
};

}  // namespace stage
