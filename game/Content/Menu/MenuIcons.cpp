/*
 * Draws the menu's icons as lists of shapes and files them as textures under the paths the widgets
 * use. Shapes are listed from back to front, and an outline is usually a dark shape with a
 * slightly smaller coloured one over it, so the order of a list and the difference between paired
 * sizes decide how an icon looks. RegisterMenuIcons paints the whole set; the booster paths come
 * from BoosterIcon both there and for callers, which keeps the two in step.
 */
#include "Content/Menu/MenuIcons.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "Content/Menu/IconPainter.h"
#include "Content/Menu/IconPalette.h"

namespace Content::Menu {
namespace {

using Engine::Strategy::BoosterType;
using stage::Color;
using stage::Vector2;

using Palette::kGoldDark;
using Palette::kGoldLight;
using Palette::kIconPx;
using Palette::kOutline;
using Palette::kSteel;
using Palette::kWhite;
// The booster icons' wood, a shade darker than the palette's.
constexpr Color kWood{0.55F, 0.34F, 0.18F, 1.0F};

// A soft disc of the booster's colour behind its emblem, as on every booster tile.
Icon Badge(const Color& color) {
  // The radii 0.47 and 0.43 leave a dark rim of 0.04, about 5 pixels at 128. The faint white disc
  // sits higher, its top at 0.08 against the colour's 0.07, so it lights the upper part without
  // touching the rim.
  return {Disc({0.5F, 0.5F}, 0.47F, kOutline), Disc({0.5F, 0.5F}, 0.43F, color),
          Disc({0.5F, 0.42F}, 0.34F, Color{1.0F, 1.0F, 1.0F, 0.12F})};
}

// A weapon along a diagonal, outlined: a shaft and a head polygon.
std::vector<IconShape> Spear(const Color& shaft, const Color& head) {
  // The head comes after the shaft to cover its rounded end. Widths of 0.11 and 0.06 leave 0.025
  // of outline on either side.
  return {Capsule({0.24F, 0.78F}, {0.70F, 0.32F}, 0.11F, kOutline),
          Capsule({0.24F, 0.78F}, {0.70F, 0.32F}, 0.06F, shaft),
          Polygon({{0.62F, 0.30F}, {0.82F, 0.18F}, {0.70F, 0.38F}}, kOutline),
          Polygon({{0.64F, 0.31F}, {0.79F, 0.21F}, {0.69F, 0.36F}}, head)};
}

// Lays an emblem over a badge whose colour tells the boosters apart.
Icon BoosterArt(BoosterType type) {
  switch (type) {
    // The steel head is painted after the handle and so crosses over its upper end.
    case BoosterType::MinerHarder:
      return With(
          Badge({0.93F, 0.62F, 0.20F, 1.0F}),
          {Capsule({0.30F, 0.76F}, {0.64F, 0.36F}, 0.12F, kOutline),
           Capsule({0.30F, 0.76F}, {0.64F, 0.36F}, 0.07F, kWood),
           Polygon({{0.34F, 0.26F}, {0.56F, 0.20F}, {0.80F, 0.34F}, {0.84F, 0.52F}, {0.70F, 0.36F}, {0.52F, 0.30F}},
                   kOutline),
           Polygon({{0.38F, 0.27F}, {0.56F, 0.23F}, {0.77F, 0.35F}, {0.80F, 0.46F}, {0.69F, 0.34F}, {0.52F, 0.28F}},
                   kSteel)});
    // Blade first, then the guard across its base at about (0.34, 0.74), then the grip, so that
    // the guard hides where the blade ends.
    case BoosterType::SwordRage:
      return With(Badge({0.90F, 0.24F, 0.20F, 1.0F}),
                  {Polygon({{0.30F, 0.70F}, {0.68F, 0.24F}, {0.78F, 0.22F}, {0.76F, 0.32F}, {0.38F, 0.78F}}, kOutline),
                   Polygon({{0.34F, 0.70F}, {0.69F, 0.27F}, {0.74F, 0.26F}, {0.73F, 0.31F}, {0.38F, 0.74F}}, kSteel),
                   Capsule({0.24F, 0.64F}, {0.44F, 0.84F}, 0.09F, kOutline),
                   Capsule({0.25F, 0.65F}, {0.43F, 0.83F}, 0.05F, kGoldLight),
                   Capsule({0.22F, 0.86F}, {0.30F, 0.78F}, 0.08F, kWood)});
    // Both dark bars come before both white ones; otherwise the second bar's outline would cut
    // through the first white bar.
    case BoosterType::Healer:
      return With(
          Badge({0.30F, 0.72F, 0.36F, 1.0F}),
          {Box({0.5F, 0.5F}, {0.11F, 0.29F}, 0.04F, kOutline), Box({0.5F, 0.5F}, {0.29F, 0.11F}, 0.04F, kOutline),
           Box({0.5F, 0.5F}, {0.07F, 0.25F}, 0.03F, kWhite), Box({0.5F, 0.5F}, {0.25F, 0.07F}, 0.03F, kWhite)});
    case BoosterType::RainArrow: {
      Icon icon = Badge({0.28F, 0.50F, 0.90F, 1.0F});
      // Draws one arrow three times, moved sideways. A head is 0.13 wide, less than the step of
      // 0.16, so the heads stay apart.
      for (const float shift : {-0.16F, 0.0F, 0.16F}) {
        icon.push_back(Capsule({0.40F + shift, 0.22F}, {0.56F + shift, 0.66F}, 0.07F, kOutline));
        icon.push_back(Capsule({0.40F + shift, 0.22F}, {0.56F + shift, 0.66F}, 0.035F, kWood));
        icon.push_back(Polygon({{0.50F + shift, 0.62F}, {0.63F + shift, 0.60F}, {0.60F + shift, 0.78F}}, kSteel));
      }
      return icon;
    }
    // Shares its shape with the golden spear below; only the colours differ, so a change in Spear
    // alters both icons.
    case BoosterType::SpearMadness: return With(Badge({0.62F, 0.30F, 0.84F, 1.0F}), Spear(kWood, kSteel));
    case BoosterType::GoldenSpear: return With(Badge({0.98F, 0.78F, 0.26F, 1.0F}), Spear(kGoldDark, kGoldLight));
    // The three small blocks reach down to 0.37 while the body starts at 0.34, and this overlap
    // joins them into one outline. Their outer edges, 0.30 and 0.70, match the body's.
    case BoosterType::StatueTurret:
      return With(
          Badge({0.50F, 0.56F, 0.64F, 1.0F}),
          {Box({0.5F, 0.58F}, {0.20F, 0.24F}, 0.02F, kOutline), Box({0.5F, 0.58F}, {0.16F, 0.20F}, 0.01F, kSteel),
           Box({0.36F, 0.30F}, {0.06F, 0.07F}, 0.01F, kOutline), Box({0.5F, 0.30F}, {0.06F, 0.07F}, 0.01F, kOutline),
           Box({0.64F, 0.30F}, {0.06F, 0.07F}, 0.01F, kOutline), Box({0.5F, 0.66F}, {0.06F, 0.11F}, 0.05F, kOutline)});
    // The white shape repeats the eight dark corners in the same order, pulled inwards by hand, so
    // moving a corner means moving its partner as well. The notches work because the polygon test
    // accepts concave outlines.
    case BoosterType::Griffon:
      return With(Badge({0.20F, 0.70F, 0.78F, 1.0F}), {Polygon({{0.22F, 0.70F},
                                                                {0.40F, 0.30F},
                                                                {0.84F, 0.22F},
                                                                {0.66F, 0.40F},
                                                                {0.78F, 0.44F},
                                                                {0.58F, 0.56F},
                                                                {0.66F, 0.62F},
                                                                {0.40F, 0.70F}},
                                                               kOutline),
                                                       Polygon({{0.28F, 0.66F},
                                                                {0.42F, 0.34F},
                                                                {0.76F, 0.26F},
                                                                {0.60F, 0.40F},
                                                                {0.70F, 0.45F},
                                                                {0.53F, 0.55F},
                                                                {0.58F, 0.61F},
                                                                {0.40F, 0.66F}},
                                                               kWhite)});
    // The three dark discs come first and merge into one silhouette; greens 0.03 smaller then
    // leave a rim around the whole. The two white dots go last and lie inside the top disc.
    case BoosterType::Ambush:
      return With(Badge({0.30F, 0.50F, 0.26F, 1.0F}),
                  {Disc({0.36F, 0.58F}, 0.17F, kOutline), Disc({0.62F, 0.56F}, 0.19F, kOutline),
                   Disc({0.50F, 0.42F}, 0.19F, kOutline), Disc({0.36F, 0.58F}, 0.14F, {0.22F, 0.62F, 0.24F, 1.0F}),
                   Disc({0.62F, 0.56F}, 0.16F, {0.26F, 0.68F, 0.28F, 1.0F}),
                   Disc({0.50F, 0.42F}, 0.16F, {0.30F, 0.74F, 0.32F, 1.0F}), Disc({0.43F, 0.46F}, 0.03F, kWhite),
                   Disc({0.57F, 0.46F}, 0.03F, kWhite)});
    // A type with no emblem of its own still gets a plain grey badge, so its path has a picture.
    default: return Badge({0.6F, 0.6F, 0.6F, 1.0F});
  }
}

Icon CoinArt() {
  // The light face sits 0.03 higher than the dark gold disc: 0.01 of dark gold shows above it and
  // 0.07 below, which gives the coin its thickness.
  Icon icon{Disc({0.5F, 0.5F}, 0.46F, kOutline), Disc({0.5F, 0.5F}, 0.42F, kGoldDark),
            Disc({0.5F, 0.47F}, 0.38F, kGoldLight), Ring({0.5F, 0.47F}, 0.28F, 0.04F, kGoldDark)};
  // The star's points reach 0.17 from its centre, well within the ring's inner edge at 0.26.
  icon.push_back(Star({0.5F, 0.48F}, 0.17F, 0.08F, kGoldDark));
  return icon;
}

Icon GemArt() {
  const Color deep{0.10F, 0.50F, 0.86F, 1.0F};
  const Color light{0.46F, 0.86F, 1.0F, 1.0F};
  // The two light facets share the corners at (0.30, 0.38) and (0.70, 0.38), and the deep blue
  // lies under both, so the seam between them shows blue and not the background. Move shared
  // corners together.
  return {Polygon({{0.5F, 0.92F}, {0.06F, 0.38F}, {0.26F, 0.12F}, {0.74F, 0.12F}, {0.94F, 0.38F}}, kOutline),
          Polygon({{0.5F, 0.85F}, {0.12F, 0.38F}, {0.29F, 0.17F}, {0.71F, 0.17F}, {0.88F, 0.38F}}, deep),
          Polygon({{0.5F, 0.85F}, {0.30F, 0.38F}, {0.70F, 0.38F}}, light),
          Polygon({{0.29F, 0.17F}, {0.71F, 0.17F}, {0.70F, 0.38F}, {0.30F, 0.38F}}, Color{0.70F, 0.94F, 1.0F, 1.0F})};
}

Icon UpgradeArt() {
  // Head and shaft form a single polygon, so no outline runs between them. The tip moves in by
  // 0.07 but the shaft's sides by 0.05: on edges near 45 degrees, 0.07 of height makes a rim of
  // about 0.05.
  return {Polygon({{0.5F, 0.08F},
                   {0.90F, 0.50F},
                   {0.66F, 0.50F},
                   {0.66F, 0.90F},
                   {0.34F, 0.90F},
                   {0.34F, 0.50F},
                   {0.10F, 0.50F}},
                  kOutline),
          Polygon({{0.5F, 0.15F},
                   {0.81F, 0.46F},
                   {0.61F, 0.46F},
                   {0.61F, 0.85F},
                   {0.39F, 0.85F},
                   {0.39F, 0.46F},
                   {0.19F, 0.46F}},
                  {0.44F, 0.86F, 0.36F, 1.0F})};
}

Icon ShopArt() {
  // The rings come first so that the bag, whose outline starts at 0.38, hides their lower half and
  // leaves an arched handle.
  return {Ring({0.5F, 0.36F}, 0.17F, 0.10F, kOutline),
          Ring({0.5F, 0.36F}, 0.17F, 0.05F, kGoldDark),
          Box({0.5F, 0.64F}, {0.36F, 0.26F}, 0.08F, kOutline),
          Box({0.5F, 0.64F}, {0.32F, 0.22F}, 0.06F, {0.88F, 0.36F, 0.26F, 1.0F}),
          Disc({0.5F, 0.64F}, 0.10F, kOutline),
          Disc({0.5F, 0.64F}, 0.07F, kGoldLight)};
}

Icon GiftArt() {
  const Color box{0.66F, 0.32F, 0.86F, 1.0F};
  // Back to front: box, lid, ribbon, bow. The ribbon has to follow the lid to run unbroken over
  // both. The loops reach 0.115 from centres 0.12 off the middle, so they almost meet there.
  return {Box({0.5F, 0.64F}, {0.34F, 0.26F}, 0.04F, kOutline),   Box({0.5F, 0.64F}, {0.30F, 0.22F}, 0.03F, box),
          Box({0.5F, 0.36F}, {0.40F, 0.10F}, 0.04F, kOutline),   Box({0.5F, 0.36F}, {0.36F, 0.07F}, 0.03F, box),
          Box({0.5F, 0.60F}, {0.07F, 0.32F}, 0.01F, kGoldLight), Ring({0.38F, 0.20F}, 0.09F, 0.05F, kGoldLight),
          Ring({0.62F, 0.20F}, 0.09F, 0.05F, kGoldLight)};
}

Icon HourlyArt() {
  // Both hands start at the centre, and the red hub goes last to cover the joint.
  return {Disc({0.5F, 0.5F}, 0.44F, kOutline), Disc({0.5F, 0.5F}, 0.39F, kWhite),
          Capsule({0.5F, 0.5F}, {0.5F, 0.24F}, 0.07F, kOutline), Capsule({0.5F, 0.5F}, {0.70F, 0.58F}, 0.07F, kOutline),
          Disc({0.5F, 0.5F}, 0.06F, {0.88F, 0.36F, 0.26F, 1.0F})};
}

Icon SettingsArt() {
  Icon icon;
  for (int tooth = 0; tooth < 8; ++tooth) {
    // Eight teeth, 45 degrees apart, drawn as spokes from the centre. The disc of radius 0.32
    // covers their inner part, so just the ends show, out to 0.38 + 0.09 = 0.47.
    const float angle = static_cast<float>(tooth) * std::numbers::pi_v<float> / 4.0F;
    const Vector2 tip{0.5F + std::cos(angle) * 0.38F, 0.5F + std::sin(angle) * 0.38F};
    icon.push_back(Capsule({0.5F, 0.5F}, tip, 0.18F, kOutline));
  }
  icon.push_back(Disc({0.5F, 0.5F}, 0.32F, kOutline));
  // Needs its own loop after the dark disc: steel teeth painted earlier would be cut off from the
  // hub by the dark band between 0.28 and 0.32.
  for (int tooth = 0; tooth < 8; ++tooth) {
    const float angle = static_cast<float>(tooth) * std::numbers::pi_v<float> / 4.0F;
    const Vector2 tip{0.5F + std::cos(angle) * 0.35F, 0.5F + std::sin(angle) * 0.35F};
    icon.push_back(Capsule({0.5F, 0.5F}, tip, 0.12F, kSteel));
  }
  icon.push_back(Disc({0.5F, 0.5F}, 0.28F, kSteel));
  // The hole is painted dark, not transparent.
  icon.push_back(Disc({0.5F, 0.5F}, 0.12F, kOutline));
  return icon;
}

Icon LikeArt() {
  const Color red{0.92F, 0.26F, 0.30F, 1.0F};
  // Two discs and a triangle make the heart. The dark three come before the red three, so no
  // outline crosses the red where the pieces overlap.
  return {Disc({0.34F, 0.38F}, 0.20F, kOutline),
          Disc({0.66F, 0.38F}, 0.20F, kOutline),
          Polygon({{0.15F, 0.45F}, {0.85F, 0.45F}, {0.5F, 0.86F}}, kOutline),
          Disc({0.34F, 0.38F}, 0.16F, red),
          Disc({0.66F, 0.38F}, 0.16F, red),
          Polygon({{0.20F, 0.45F}, {0.80F, 0.45F}, {0.5F, 0.80F}}, red)};
}

Icon LockArt() {
  // As with the shop's handle, the body covers the lower half of the rings and leaves a shackle. A
  // disc and a short capsule below it form the keyhole.
  return {Ring({0.5F, 0.38F}, 0.18F, 0.12F, kOutline),
          Ring({0.5F, 0.38F}, 0.18F, 0.06F, kSteel),
          Box({0.5F, 0.66F}, {0.30F, 0.24F}, 0.06F, kOutline),
          Box({0.5F, 0.66F}, {0.26F, 0.20F}, 0.05F, kGoldLight),
          Disc({0.5F, 0.62F}, 0.06F, kOutline),
          Capsule({0.5F, 0.62F}, {0.5F, 0.76F}, 0.05F, kOutline)};
}

Icon HandArt() {
  const Color skin{1.0F, 0.86F, 0.72F, 1.0F};
  // Finger and palm are outlined together before the skin is laid on, so they join without a line.
  // The finger's outline reaches up to 0.10 - 0.10 = 0, the canvas edge; any higher and it would
  // be cut.
  return {Capsule({0.42F, 0.10F}, {0.42F, 0.58F}, 0.20F, kOutline),
          Box({0.54F, 0.70F}, {0.26F, 0.24F}, 0.12F, kOutline), Capsule({0.42F, 0.10F}, {0.42F, 0.58F}, 0.14F, skin),
          Box({0.54F, 0.70F}, {0.22F, 0.20F}, 0.10F, skin)};
}

}  // namespace

// The file name is the type's registered name, so renaming a type there moves its texture path
// too.
std::string BoosterIcon(BoosterType type) {
  return "Textures/Boosters/" + Engine::Strategy::BoosterTypeNames().Name(type);
}

// Has an effect only while a UI exists, since RegisterIcon returns early without one.
void RegisterMenuIcons() {
  RegisterIcon(kCoinIcon, CoinArt(), kIconPx);
  RegisterIcon(kGemIcon, GemArt(), kIconPx);
  RegisterIcon(kUpgradeIcon, UpgradeArt(), kIconPx);
  RegisterIcon(kShopIcon, ShopArt(), kIconPx);
  RegisterIcon(kGiftIcon, GiftArt(), kIconPx);
  RegisterIcon(kHourlyIcon, HourlyArt(), kIconPx);
  RegisterIcon(kSettingsIcon, SettingsArt(), kIconPx);
  RegisterIcon(kLikeIcon, LikeArt(), kIconPx);
  RegisterIcon(kLockIcon, LockArt(), kIconPx);
  RegisterIcon(kHandIcon, HandArt(), kIconPx);
  // A radius of 0.48 leaves about 2.5 pixels of margin at 128, room for the soft edge.
  RegisterIcon(kBallIcon, {Disc({0.5F, 0.5F}, 0.48F, kWhite)}, kIconPx);
  // Counts through the values from 0 to Ambush inclusive, so the booster types must be numbered
  // without gaps. A type added after Ambush gets no texture until this bound is moved.
  for (int value = 0; value <= static_cast<int>(BoosterType::Ambush); ++value) {
    const auto type = static_cast<BoosterType>(value);
    RegisterIcon(BoosterIcon(type), BoosterArt(type), kIconPx);
  }
}

}  // namespace Content::Menu
