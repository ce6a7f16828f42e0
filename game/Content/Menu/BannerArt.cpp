/*
 * Describes three pictures as lists of coloured shapes, samples them into textures and builds the
 * menu banner. Each picture function returns its shapes from back to front, in units where y grows
 * downward. RegisterPicture turns such a list into a cached texture under the banner's sprite
 * prefix, and BuildBanner registers all three before it creates the banner object.
 */
#include "Content/Menu/BannerArt.h"

#include <string>

#include "Content/Dialogs/DialogKit.h"
#include "Content/LaunchArt.h"
#include "Content/Menu/IconPainter.h"
#include "Content/Menu/MenuArt.h"
#include "stage/render/Renderer.h"
#include "stage/render/TextureCache.h"
#include "stage/ui/Button.h"
#include "stage/ui/Image.h"
#include "stage/ui/UiSystem.h"

namespace Content::Menu {
namespace {

using stage::Color;
using Varnhold::UI::Banner;

// Pictures are three units wide and one high.
constexpr int kHeightPx = 96;
constexpr float kWidthUnits = 3.0F;
constexpr Color kInk{0.09F, 0.07F, 0.12F, 1.0F};
constexpr Color kGold{1.0F, 0.84F, 0.30F, 1.0F};
constexpr Color kStone{0.62F, 0.64F, 0.70F, 1.0F};

// The sky box stops 0.04 units short of the ink box that each picture draws first, which leaves a
// dark rim about 4 pixels wide (0.04 * 96 = 3.84).
IconShape Frame(const Color& sky) { return Box({1.5F, 0.5F}, {1.46F, 0.46F}, 0.1F, sky); }

// A keep on a hill under a moon.
Icon TowerKeep() {
  const Color night{0.16F, 0.22F, 0.45F, 1.0F};
  // The crescent moon is a gold disc partly covered by a smaller one in the sky's colour, so the
  // two must keep this order and the second must match `night`.
  Icon icon{Box({1.5F, 0.5F}, {1.5F, 0.5F}, 0.12F, kInk), Frame(night), Disc({2.55F, 0.28F}, 0.13F, kGold),
            Disc({2.6F, 0.25F}, 0.11F, night), Disc({1.5F, 1.25F}, 0.62F, Color{0.20F, 0.42F, 0.24F, 1.0F}),
            Box({0.75F, 0.55F}, {0.17F, 0.33F}, 0.02F, kStone), Box({1.05F, 0.68F}, {0.12F, 0.2F}, 0.02F, kStone)};
  for (const float x : {0.63F, 0.75F, 0.87F}) icon.push_back(Box({x, 0.2F}, {0.04F, 0.05F}, 0.0F, kStone));
  icon.push_back(Box({0.75F, 0.62F}, {0.05F, 0.08F}, 0.04F, kInk));
  icon.push_back(Capsule({0.75F, 0.2F}, {0.75F, 0.02F}, 0.02F, kInk));
  icon.push_back(Polygon({{0.76F, 0.03F}, {0.93F, 0.08F}, {0.76F, 0.13F}}, Color{0.86F, 0.22F, 0.2F, 1.0F}));
  for (const float x : {1.7F, 2.0F, 2.25F}) icon.push_back(Star({x, 0.2F + (x - 1.7F) * 0.2F}, 0.05F, 0.02F, kGold));
  return icon;
}

// An anvil with a hammer and sparks over the clouds.
Icon SkyForge() {
  const Color dusk{0.86F, 0.46F, 0.22F, 1.0F};
  Icon icon{Box({1.5F, 0.5F}, {1.5F, 0.5F}, 0.12F, kInk), Frame(dusk)};
  // A bank of puffy clouds along the foot, inside the frame.
  const Color cloud{1.0F, 0.9F, 0.8F, 1.0F};
  icon.push_back(Capsule({0.2F, 0.88F}, {2.8F, 0.88F}, 0.14F, cloud));
  for (const float x : {0.35F, 0.75F, 1.1F, 1.9F, 2.25F, 2.65F}) icon.push_back(Disc({x, 0.8F}, 0.13F, cloud));
  icon.push_back(Polygon({{1.1F, 0.42F}, {1.95F, 0.42F}, {1.8F, 0.55F}, {1.62F, 0.58F}, {1.7F, 0.78F},
                          {1.32F, 0.78F}, {1.4F, 0.58F}, {1.2F, 0.52F}},
                         kInk));
  icon.push_back(Capsule({1.9F, 0.12F}, {1.55F, 0.36F}, 0.05F, Color{0.55F, 0.34F, 0.18F, 1.0F}));
  icon.push_back(Box({1.5F, 0.36F}, {0.1F, 0.05F}, 0.01F, kStone));
  for (const float x : {1.25F, 1.35F, 1.72F, 1.85F}) icon.push_back(Disc({x, 0.3F - (x - 1.2F) * 0.1F}, 0.03F, kGold));
  return icon;
}

// A cart of gold on its rails in a mine.
Icon MineRush() {
  const Color rock{0.36F, 0.25F, 0.18F, 1.0F};
  Icon icon{Box({1.5F, 0.5F}, {1.5F, 0.5F}, 0.12F, kInk), Frame(rock),
            Capsule({0.15F, 0.86F}, {2.85F, 0.86F}, 0.04F, kStone)};
  for (const float x : {1.12F, 1.3F, 1.5F, 1.7F, 1.88F}) icon.push_back(Disc({x, 0.38F - (x == 1.5F ? 0.08F : 0.0F)}, 0.11F, kGold));
  icon.push_back(Polygon({{0.95F, 0.42F}, {2.05F, 0.42F}, {1.9F, 0.76F}, {1.1F, 0.76F}}, kStone));
  for (const float x : {1.25F, 1.75F}) {
    icon.push_back(Disc({x, 0.8F}, 0.08F, kInk));
    icon.push_back(Disc({x, 0.8F}, 0.04F, kStone));
  }
  icon.push_back(Capsule({2.35F, 0.2F}, {2.65F, 0.65F}, 0.04F, Color{0.55F, 0.34F, 0.18F, 1.0F}));
  icon.push_back(Capsule({2.3F, 0.3F}, {2.6F, 0.16F}, 0.05F, kStone));
  return icon;
}

// Does nothing without a current UI system. The painter borrows the icon and the pixel size by
// reference, so it is valid only while this call runs.
void RegisterPicture(const std::string& code, const Icon& icon) {
  stage::UiSystem* ui = stage::UiSystem::Current();
  if (ui == nullptr) return;
  const float pixel = 1.0F / static_cast<float>(kHeightPx);
  ui->GetRenderer().Textures().Generate(
      std::string(Banner::kSpritePrefix) + code, static_cast<int>(kWidthUnits * kHeightPx), kHeightPx,
      [&](int x, int y) {
        // Samples at pixel centres: column 0 gives 0.5 / 96 = 0.0052 and the last column, 287,
        // gives 2.9948, so samples stay inside the 3 by 1 picture.
        return IconColor(icon, {(static_cast<float>(x) + 0.5F) * pixel, (static_cast<float>(y) + 0.5F) * pixel}, pixel);
      });
}

}  // namespace

// The order must follow Banner::paths, since only the index ties a picture to its game's code.
void RegisterBannerPictures() {
  RegisterPicture(std::string(Banner::paths[0]), TowerKeep());
  RegisterPicture(std::string(Banner::paths[1]), SkyForge());
  RegisterPicture(std::string(Banner::paths[2]), MineRush());
}

Banner& BuildBanner(stage::Object& screen) {
  RegisterBannerPictures();
  const stage::Vector2 size{270.0F, 90.0F};
  stage::RectTransform& rect = stage::RectTransform::Create("Banner", screen);
  rect.SetAnchors({0.0F, 0.0F}, {0.0F, 0.0F});
  rect.SetSizeDelta(size);
  // Half the size is added because the position places the centre: 18 + 135 = 153 and 12 + 45 =
  // 57, which leaves margins of 18 and 12 from the corner.
  rect.SetAnchoredPosition({18.0F + size.x * 0.5F, 12.0F + size.y * 0.5F});
  auto& banner = rect.GetObject().AddComponent<Banner>();
  banner.banner = &rect.GetObject().AddComponent<stage::Image>();
  banner.button = &rect.GetObject().AddComponent<stage::Button>();
  return banner;
}

}  // namespace Content::Menu
