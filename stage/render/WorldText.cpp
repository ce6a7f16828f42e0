/*
 * Converts the text's world line height to screen pixels, picks a stepped font size and scales the
 * result to the exact height.
 */
#include "stage/render/WorldText.h"

#include <algorithm>
#include <cmath>

#include "stage/render/Camera2D.h"
#include "stage/render/Renderer.h"

namespace stage {

void WorldText::Draw(Renderer& renderer, const Camera2D& camera) const {
  if (text.empty() || color.a <= 0.0F) return;
  const float wantedPx = size * std::abs(pose.scale.y) * camera.PixelsPerUnit();
  if (wantedPx < 1.0F) return;
  TextStyle style;
  style.font = font;
  style.align = align;
  // A wanted height of 45 rounds to 44; a height of 1 rounds to 0 and is raised to 4.
  style.pixelSize = std::clamp(static_cast<int>(std::lround(wantedPx / kPixelStep)) * kPixelStep, kPixelStep, 256);
  const float lineHeight = renderer.Fonts().LineHeightPx(style);
  if (lineHeight <= 0.0F) return;
  // The line height, not the font size, is what `size` promises.
  const float scale = wantedPx / lineHeight;
  // The pivot flips from y up to y down.
  renderer.DrawText(text, style, camera.WorldToScreen(pose.position), color, {pivot.x, 1.0F - pivot.y}, scale);
}

}  // namespace stage
