/*
 * Describes each icon as a list of simple shapes and registers the lists under the texture paths
 * the online screens use. Coordinates run from 0 to 1 with y growing downwards, and later shapes
 * cover earlier ones, so outlines come before the fills they frame. The army's colour is a
 * parameter, which lets one drawing serve both sides.
 */
#include "Content/Pvp/PvpIcons.h"

#include "Content/Menu/IconPainter.h"
#include "Content/Menu/IconPalette.h"

namespace Content::Pvp {
namespace {

using namespace Menu::Palette;
using Menu::Icon;
using stage::Color;
using stage::Vector2;

// One sword from the hilt's end to the tip, outlined; the guard across it at a third.
void Sword(Icon& icon, Vector2 pommel, Vector2 tip) {
  // For the first sword, from {0.18, 0.84} to {0.84, 0.16}, along is {0.66, -0.68}. The guard's
  // centre lies 26% of the way up, at about {0.35, 0.66}. Turning along by a right angle and
  // scaling it by 0.22 gives across, about {0.15, 0.15}, so the guard runs from about {0.20, 0.52}
  // to {0.50, 0.81}.
  const Vector2 along{tip.x - pommel.x, tip.y - pommel.y};
  const Vector2 guard{pommel.x + along.x * 0.26F, pommel.y + along.y * 0.26F};
  const Vector2 across{-along.y * 0.22F, along.x * 0.22F};
  // All three outlines go in before any fill, otherwise the outline of one part would cut across
  // the colour of another. Each fill is 0.06 thinner than its outline, which leaves the dark rim.
  icon.push_back(Menu::Capsule(guard, tip, 0.15F, kOutline));
  icon.push_back(Menu::Capsule(pommel, guard, 0.13F, kOutline));
  icon.push_back(Menu::Capsule({guard.x - across.x, guard.y - across.y}, {guard.x + across.x, guard.y + across.y}, 0.13F,
                         kOutline));
  icon.push_back(Menu::Capsule(guard, tip, 0.09F, kSteel));
  icon.push_back(Menu::Capsule(pommel, guard, 0.07F, kWood));
  icon.push_back(Menu::Capsule({guard.x - across.x, guard.y - across.y}, {guard.x + across.x, guard.y + across.y}, 0.07F,
                         kGold));
  icon.push_back(Menu::Disc(pommel, 0.06F, kGold));
}

Icon CrossedSwordsArt() {
  Icon icon;
  Sword(icon, {0.18F, 0.84F}, {0.84F, 0.16F});
  // The mirror image of the first sword, as 0.18 becomes 0.82 and 0.84 becomes 0.16. Being added
  // second, it lies on top where they cross.
  Sword(icon, {0.82F, 0.84F}, {0.16F, 0.16F});
  return icon;
}

// A pennant on a pole in the army's colour, with a gold disc for its crest.
Icon BannerArt(const Color& cloth) {
  // The cloth is inset by 0.04 from its outline at the top and sides. Its middle point at y 0.50,
  // against 0.63 at the lower corners, cuts the notch in the tail, and the crest shares that
  // point's x of 0.57.
  return {Menu::Capsule({0.22F, 0.06F}, {0.22F, 0.94F}, 0.10F, kOutline),
          Menu::Polygon({{0.24F, 0.10F}, {0.90F, 0.10F}, {0.90F, 0.70F}, {0.57F, 0.56F}, {0.24F, 0.70F}}, kOutline),
          Menu::Capsule({0.22F, 0.06F}, {0.22F, 0.94F}, 0.05F, kWood),
          Menu::Polygon({{0.28F, 0.14F}, {0.86F, 0.14F}, {0.86F, 0.63F}, {0.57F, 0.50F}, {0.28F, 0.63F}}, cloth),
          Menu::Box({0.57F, 0.17F}, {0.29F, 0.02F}, 0.0F, Color{1.0F, 1.0F, 1.0F, 0.25F}),
          Menu::Disc({0.57F, 0.34F}, 0.11F, kOutline), Menu::Disc({0.57F, 0.34F}, 0.08F, kGold)};
}

// A mailed fist reaching in from the left, its cuff in the army's colour, thumb up; `mirrored`
// reaches in from the right.
Icon GauntletArt(const Color& cuff, bool mirrored) {
  // Mirroring flips x around the middle, so the cuff at 0.24 moves to 0.76. Only positions pass
  // through here; box sizes stay as they are because a box is symmetric about its centre.
  const auto at = [mirrored](float x, float y) { return Vector2{mirrored ? 1.0F - x : x, y}; };
  Icon icon{Menu::Box(at(0.24F, 0.56F), {0.20F, 0.21F}, 0.05F, kOutline),
            Menu::Box(at(0.24F, 0.56F), {0.17F, 0.18F}, 0.04F, cuff),
            Menu::Box(at(0.43F, 0.56F), {0.04F, 0.22F}, 0.02F, kGold),
            Menu::Box(at(0.66F, 0.57F), {0.22F, 0.18F}, 0.09F, kOutline),
            Menu::Box(at(0.66F, 0.57F), {0.19F, 0.15F}, 0.07F, kSteel),
            Menu::Capsule(at(0.54F, 0.44F), at(0.74F, 0.32F), 0.10F, kOutline),
            Menu::Capsule(at(0.54F, 0.44F), at(0.74F, 0.32F), 0.06F, kSteel)};
  // The lines between the fingers are added last so that they show on top of the steel.
  for (const float y : {0.52F, 0.60F, 0.68F}) icon.push_back(Menu::Capsule(at(0.66F, y), at(0.82F, y), 0.02F, kOutline));
  return icon;
}

}  // namespace

// Both the lobby scene and the online button call this, so neither depends on the other having
// been built first. The shape lists are built anew on each call.
void RegisterPvpIcons() {
  Menu::RegisterIcon(kOnlineIcon, CrossedSwordsArt(), kIconPx);
  Menu::RegisterIcon(kAllyBannerIcon, BannerArt(kBlue), kIconPx);
  Menu::RegisterIcon(kEnemyBannerIcon, BannerArt(kRed), kIconPx);
  Menu::RegisterIcon(kAllyHandIcon, GauntletArt(kBlue, false), kIconPx);
  Menu::RegisterIcon(kEnemyHandIcon, GauntletArt(kRed, true), kIconPx);
}

}  // namespace Content::Pvp
