/*
 * Computes small textures pixel by pixel and hands them to the renderer's texture cache under the
 * paths that sprites name. PaintBattleTextures passes Generate a size and a callback for a path,
 * and the callback reaches one of the pixel functions, which turn coordinates into a colour and
 * touch nothing else. No state is kept here between calls.
 */
#include "Content/Battle/BattleArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/UI/HealthBar.h"
#include "stage/render/RenderSystem.h"
#include "stage/render/RenderTypes.h"
#include "stage/render/TextureCache.h"

namespace Content {
namespace {

using stage::Color;

constexpr int kBarWidthPx = 96;
constexpr int kBarHeightPx = 16;

// A rounded bar: `fill` lit from the top, with a darker rim.
Color BarPixel(int x, int y, const Color& fill) {
  // Adding half a pixel samples the pixel's centre, so x = 0 and x = 95 lie equally far from their
  // ends and both rims match.
  const float u = (static_cast<float>(x) + 0.5F) / kBarWidthPx;
  const float v = (static_cast<float>(y) + 0.5F) / kBarHeightPx;
  const float edge = std::min({u * kBarWidthPx, (1.0F - u) * kBarWidthPx, v * kBarHeightPx, (1.0F - v) * kBarHeightPx});
  // An outermost pixel's centre is 0.5 from the edge and the next one's is 1.5, so the strict
  // comparison keeps the rim one pixel thick.
  if (edge < 1.5F) return Color::Lerp(fill, Color::Black, 0.45F);
  const float light = 1.0F - v;
  return Color::Lerp(fill, Color::White, 0.35F * light * light);
}

// Bright along the middle row, fading to nothing at the top and bottom edges.
Color BeamPixel(int y, int heightPx, const Color& glow) {
  // v is 0 on the middle line and nears 1 at both edges; the white core ends where v reaches 1/3.
  const float v = std::abs((static_cast<float>(y) + 0.5F) / static_cast<float>(heightPx) - 0.5F) * 2.0F;
  const float core = std::clamp(1.0F - v * 3.0F, 0.0F, 1.0F);
  return Color::Lerp(glow, Color::White, core).WithAlpha(std::clamp(1.0F - v, 0.0F, 1.0F));
}

Color GlowPixel(int x, int y, int sizePx, const Color& glow) {
  const float dx = (static_cast<float>(x) + 0.5F) / static_cast<float>(sizePx) - 0.5F;
  const float dy = (static_cast<float>(y) + 0.5F) / static_cast<float>(sizePx) - 0.5F;
  // r is 1 at the middle of a side and about 1.41 in a corner, so the clamps below are needed to
  // keep corners transparent.
  const float r = std::sqrt(dx * dx + dy * dy) * 2.0F;
  const float alpha = std::clamp(1.0F - r, 0.0F, 1.0F);
  return Color::Lerp(glow, Color::White, std::clamp(1.0F - r * 2.5F, 0.0F, 1.0F)).WithAlpha(alpha * alpha);
}

}  // namespace

void PaintBattleTextures() {
  stage::RenderSystem* render = stage::RenderSystem::Current();
  if (render == nullptr) return;
  stage::TextureCache& textures = render->GetRenderer().Textures();
  const auto bar = [&](const std::string& path, const Color& fill) {
    textures.Generate(path, kBarWidthPx, kBarHeightPx, [&fill](int x, int y) { return BarPixel(x, y, fill); });
  };
  const std::string fills = Engine::UI::HealthBar::kSpritePrefix;
  bar(kHealthBarBackgroundSprite, Color::FromBytes(40, 32, 30, 220));
  bar(fills + "green", Color::FromBytes(86, 200, 72));
  bar(fills + "red", Color::FromBytes(226, 64, 52));

  const Color laser = Color::FromBytes(255, 96, 40);
  textures.Generate(kLaserBodySprite, 8, 32, [&laser](int, int y) { return BeamPixel(y, 32, laser); });
  textures.Generate(kLaserHeadSprite, 48, 48, [&laser](int x, int y) { return GlowPixel(x, y, 48, laser); });
}

}  // namespace Content
