/*
 * Paints the settings dialog's switch textures pixel by pixel from plain geometry.
 * RegisterSwitchArt asks the texture cache for an off and an on picture per icon, and Paint
 * answers for each pixel, using a shape test for the icon on the left and a distance test for the
 * switch on the right. Nothing is kept here between calls.
 */
#include "Content/Dialogs/Menu/SwitchArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "Content/LaunchArt.h"
#include "Varnhold/Dialog/Menu/DialogSettings.h"
#include "stage/render/Renderer.h"
#include "stage/render/TextureCache.h"
#include "stage/ui/UiSystem.h"

namespace Content::Dialogs {
namespace {

using Varnhold::Dialog::DialogSettings;

// Matches kSwitchWidth and kSwitchHeight in the header, so one pixel covers one design unit;
// change them together.
constexpr int kWidthPx = 220;
constexpr int kHeightPx = 88;
constexpr stage::Color kOn{0.36F, 0.74F, 0.30F, 1.0F};
constexpr stage::Color kOff{0.62F, 0.60F, 0.58F, 1.0F};

// The shape test of an icon, in pixels of the icon's 88 x 88 square.
using Shape = std::function<bool(float x, float y)>;

bool InDisc(float x, float y, float cx, float cy, float r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }
bool InBox(float x, float y, float left, float top, float right, float bottom) {
  return x >= left && x <= right && y >= top && y <= bottom;
}

bool MusicNote(float x, float y) {
  // Two heads, two stems and a beam whose upper edge climbs from y 26 at x 37 to about y 14 at x
  // 72.
  return InDisc(x, y, 30.0F, 62.0F, 11.0F) || InDisc(x, y, 60.0F, 56.0F, 11.0F) || InBox(x, y, 37.0F, 20.0F, 42.0F, 62.0F) ||
         InBox(x, y, 67.0F, 14.0F, 72.0F, 56.0F) || (InBox(x, y, 37.0F, 14.0F, 72.0F, 26.0F) && y >= 26.0F - (x - 37.0F) * 0.34F);
}

bool Speaker(float x, float y) {
  const bool body = InBox(x, y, 16.0F, 34.0F, 30.0F, 54.0F);
  // The cone's half height grows from 10 at x 30, where it meets the body's edge, to 28 at x 50.
  const bool cone = x >= 30.0F && x <= 50.0F && std::abs(y - 44.0F) <= 10.0F + (x - 30.0F) * 0.9F;
  const float d = std::hypot(x - 44.0F, y - 44.0F);
  const bool wave = x > 54.0F && ((d >= 16.0F && d <= 21.0F) || (d >= 27.0F && d <= 32.0F)) && std::abs(y - 44.0F) < d * 0.75F;
  return body || cone || wave;
}

// Points near x + y = 88 form the stroke, from (12, 76) to (76, 12), about 5.7 pixels thick.
bool Strike(float x, float y) { return std::abs((x - 44.0F) + (y - 44.0F)) <= 4.0F && InBox(x, y, 12.0F, 12.0F, 76.0F, 76.0F); }

stage::Color Paint(const Shape& icon, bool on, int px, int py) {
  // Samples the pixel's centre, so column 87 tests as 87.5 and belongs to the icon, while 88
  // belongs to the switch.
  const float x = static_cast<float>(px) + 0.5F;
  const float y = static_cast<float>(py) + 0.5F;
  // The icon on the left square, the switch track on the right.
  if (x < 88.0F) {
    if (!on && Strike(x, y)) return Content::Art::kInk;
    return icon(x, y) ? Content::Art::kInk : stage::Color::Clear;
  }
  const float cy = 44.0F;
  const float left = 110.0F;
  const float right = 196.0F;
  const float radius = 24.0F;
  // Clamping x finds the nearest point on the track's middle line, which rounds both ends. At
  // (150.5, 65.5) the distance is 21.5, inside the radius of 24, so the fill shows; from 24 to 27
  // lies the outline.
  const float cx = std::clamp(x, left, right);
  const float track = std::hypot(x - cx, y - cy);
  if (track > radius + 3.0F) return stage::Color::Clear;
  const float knobX = on ? right : left;
  if (InDisc(x, y, knobX, cy, radius - 4.0F)) return stage::Color::White;
  return track > radius ? Content::Art::kInk : (on ? kOn : kOff);
}

void Register(stage::TextureCache& textures, const char* sprite, const Shape& icon) {
  for (const bool on : {false, true}) {
    // The painter borrows icon, a temporary that lasts only as long as this Register call, so it
    // must not be kept and run later.
    textures.Generate(DialogSettings::SwitchSprite(sprite, on), kWidthPx, kHeightPx,
                      [&icon, on](int x, int y) { return Paint(icon, on, x, y); });
  }
}

}  // namespace

void RegisterSwitchArt() {
  stage::UiSystem* ui = stage::UiSystem::Current();
  if (ui == nullptr) return;
  stage::TextureCache& textures = ui->GetRenderer().Textures();
  Register(textures, DialogSettings::kMusicSprite, &MusicNote);
  Register(textures, DialogSettings::kSoundSprite, &Speaker);
}

}  // namespace Content::Dialogs
