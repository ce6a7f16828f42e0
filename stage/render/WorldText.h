// Text placed in the world (damage numbers, labels over units): colour and alpha, a size in
// world units per line, a pivot, and the pose's position and scale.
#pragma once

#include <string>

#include "stage/render/FontLibrary.h"
#include "stage/render/RenderTypes.h"
#include "stage/render/WorldDrawList.h"

namespace stage {

class WorldText final : public IWorldDrawable {
 public:
  // The glyphs are rasterised at a size rounded to this many pixels and scaled to fit, so a
  // camera zoom animation reuses a few cached textures instead of making one per frame.
  static constexpr int kPixelStep = 4;

  std::string text;
  Color color = Color::White;
  // Line height in world units.
  float size = 0.5F;
  std::string font;
  TextAlign align = TextAlign::Center;
  // As a fraction of the text block, y up: (0.5, 0.5) centres it on the position.
  Vector2 pivot{0.5F, 0.5F};
  WorldPose pose;

  void Draw(Renderer& renderer, const Camera2D& camera) const override;
};

}  // namespace stage
