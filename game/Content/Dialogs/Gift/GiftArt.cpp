/*
 * Paints the gift dialogs' icons out of flat shapes and registers them under the paths the
 * templates ask for. An icon is a list of shapes in a unit square with y growing downward, and
 * later shapes cover earlier ones, so the dark outline comes first and the details last.
 * RegisterGiftArt has to run before a template uses these paths. GiftTrackIcons just lists paths
 * and registers nothing.
 */
#include "Content/Dialogs/Gift/GiftArt.h"

#include "Content/Menu/IconPainter.h"
#include "Content/Menu/IconPalette.h"
#include "Content/Menu/MenuIcons.h"
#include "Engine/Strategy/BoosterType.h"

namespace Content::Dialogs::Gift {
namespace {

using namespace Menu::Shapes;  // NOLINT: the icon shapes
using stage::Color;

using namespace Menu::Palette;  // NOLINT: the shared icon colours

constexpr Color kViolet{0.62F, 0.36F, 0.92F, 1.0F};
constexpr Color kVioletLight{0.84F, 0.70F, 1.0F, 1.0F};

// The light face is shifted up and to the left for a lit look. With radius 0.20 the gold rim is
// 0.172, the face 0.132 and the shift 0.016, so the face still ends inside the rim.
void Coin(Icon& icon, stage::Vector2 centre, float radius) {
  icon.push_back(Disc(centre, radius, kOutline));
  icon.push_back(Disc(centre, radius * 0.86F, kGoldDark));
  icon.push_back(Disc({centre.x - radius * 0.08F, centre.y - radius * 0.08F}, radius * 0.66F, kGoldLight));
}

void Gem(Icon& icon, stage::Vector2 c, float r) {
  icon.push_back(Polygon({{c.x - r, c.y - r * 0.3F}, {c.x - r * 0.5F, c.y - r}, {c.x + r * 0.5F, c.y - r},
                          {c.x + r, c.y - r * 0.3F}, {c.x, c.y + r}},
                         kOutline));
  // The same five corners at 0.8 of the size about the same centre, which leaves the first polygon
  // showing as an outline all round.
  const float s = r * 0.8F;
  icon.push_back(Polygon({{c.x - s, c.y - s * 0.3F}, {c.x - s * 0.5F, c.y - s}, {c.x + s * 0.5F, c.y - s},
                          {c.x + s, c.y - s * 0.3F}, {c.x, c.y + s}},
                         kViolet));
  icon.push_back(Polygon({{c.x - s * 0.5F, c.y - s * 0.3F}, {c.x, c.y - s * 0.9F}, {c.x + s * 0.5F, c.y - s * 0.3F},
                          {c.x, c.y + s * 0.6F}},
                         kVioletLight));
}

Icon CoinPileArt() {
  Icon icon;
  Coin(icon, {0.30F, 0.66F}, 0.20F);
  Coin(icon, {0.70F, 0.66F}, 0.20F);
  Coin(icon, {0.50F, 0.42F}, 0.24F);
  return icon;
}

Icon GemPileArt() {
  Icon icon;
  Gem(icon, {0.28F, 0.64F}, 0.20F);
  Gem(icon, {0.72F, 0.64F}, 0.20F);
  Gem(icon, {0.50F, 0.40F}, 0.26F);
  return icon;
}

Icon SlotArt(const Color& edge, const Color& face) {
  // The face sits 0.03 lower than the edge box, so the coloured band is wider at the top than at
  // the foot.
  return {Box({0.5F, 0.5F}, {0.48F, 0.48F}, 0.10F, kOutline), Box({0.5F, 0.5F}, {0.45F, 0.45F}, 0.09F, edge),
          Box({0.5F, 0.53F}, {0.40F, 0.38F}, 0.07F, face)};
}

Icon GlowArt() {
  Icon icon;
  for (int ring = 0; ring < 6; ++ring) {
    const float t = static_cast<float>(ring) / 6.0F;
    // The discs shrink from radius 0.5 to about 0.17 while their alpha rises from 0.10 to about
    // 0.18. They overlap, so the centre gathers all six and comes to roughly 0.6 under ordinary
    // alpha blending, while the rim keeps the faint 0.10.
    icon.push_back(Disc({0.5F, 0.5F}, 0.5F - t * 0.4F, Color{1.0F, 0.92F, 0.50F, 0.10F + t * 0.10F}));
  }
  return icon;
}

Icon CheckArt() {
  const Color green{0.30F, 0.72F, 0.30F, 1.0F};
  // The two strokes of the tick share the point (0.44, 0.66), so their round ends close the
  // corner.
  return {Disc({0.5F, 0.5F}, 0.46F, kOutline), Disc({0.5F, 0.5F}, 0.41F, green),
          Capsule({0.30F, 0.52F}, {0.44F, 0.66F}, 0.10F, Color::White),
          Capsule({0.44F, 0.66F}, {0.72F, 0.34F}, 0.10F, Color::White)};
}

Icon StarArt() { return {Menu::Star({0.5F, 0.52F}, 0.48F, 0.22F, kOutline), Menu::Star({0.5F, 0.53F}, 0.40F, 0.18F, kGoldLight)}; }

Icon CrownArt() {
  // The inner crown is set by its own points rather than scaled: it lies 0.10 below the tips but
  // 0.06 below the notches and above the base.
  const std::vector<stage::Vector2> outline{{0.10F, 0.30F}, {0.32F, 0.52F}, {0.50F, 0.18F}, {0.68F, 0.52F},
                                            {0.90F, 0.30F}, {0.82F, 0.80F}, {0.18F, 0.80F}};
  const std::vector<stage::Vector2> inner{{0.16F, 0.40F}, {0.33F, 0.58F}, {0.50F, 0.28F}, {0.67F, 0.58F},
                                          {0.84F, 0.40F}, {0.78F, 0.74F}, {0.22F, 0.74F}};
  return {Polygon(outline, kOutline), Polygon(inner, kGoldLight), Disc({0.5F, 0.62F}, 0.07F, kViolet),
          Ring({0.5F, 0.62F}, 0.07F, 0.02F, kOutline)};
}

// The menu's padlock with its shackle swung open.
Icon UnlockedArt() {
  const Color steel{0.86F, 0.89F, 0.94F, 1.0F};
  // The shackle is drawn twice on the same lines, 0.12 thick in outline and 0.06 in steel, so a
  // dark edge stays on both sides. Its leg at x 0.30 meets the ring's left side, 0.44 - 0.14, and
  // the body comes later to cover the lower ends.
  return {Capsule({0.30F, 0.40F}, {0.30F, 0.26F}, 0.12F, kOutline), Ring({0.44F, 0.26F}, 0.14F, 0.12F, kOutline),
          Capsule({0.30F, 0.40F}, {0.30F, 0.26F}, 0.06F, steel),   Ring({0.44F, 0.26F}, 0.14F, 0.06F, steel),
          Box({0.5F, 0.66F}, {0.30F, 0.24F}, 0.06F, kOutline),     Box({0.5F, 0.66F}, {0.26F, 0.20F}, 0.05F, kGoldLight),
          Disc({0.5F, 0.62F}, 0.06F, kOutline)};
}

}  // namespace

void RegisterGiftArt() {
  Menu::RegisterMenuIcons();
  Menu::RegisterIcon(kCoinPile, CoinPileArt(), kIconPx);
  Menu::RegisterIcon(kGemPile, GemPileArt(), kIconPx);
  Menu::RegisterIcon(kSlotNormal, SlotArt({0.36F, 0.46F, 0.62F, 1.0F}, {0.93F, 0.90F, 0.82F, 1.0F}), kIconPx);
  Menu::RegisterIcon(kSlotVip, SlotArt({0.86F, 0.62F, 0.18F, 1.0F}, {0.95F, 0.86F, 0.98F, 1.0F}), kIconPx);
  Menu::RegisterIcon(kGlow, GlowArt(), kIconPx);
  Menu::RegisterIcon(kCheck, CheckArt(), kIconPx);
  Menu::RegisterIcon(kStar, StarArt(), kIconPx);
  Menu::RegisterIcon(kCrown, CrownArt(), kIconPx);
  Menu::RegisterIcon(kUnlocked, UnlockedArt(), kIconPx);
}

std::vector<std::string> GiftTrackIcons() {
  using Engine::Strategy::BoosterType;
  // The order is part of the result: 0 to 3 are the coins and gems, 4 to 11 the boosters in the
  // loop's order, so SwordRage is 5 and Griffon 11, and 12 is the gift box. An insertion shifts
  // every later entry.
  std::vector<std::string> icons{Menu::kCoinIcon, kCoinPile, Menu::kGemIcon, kGemPile};
  for (const BoosterType type : {BoosterType::MinerHarder, BoosterType::SwordRage, BoosterType::Healer, BoosterType::RainArrow,
                                 BoosterType::SpearMadness, BoosterType::GoldenSpear, BoosterType::StatueTurret,
                                 BoosterType::Griffon}) {
    icons.push_back(Menu::BoosterIcon(type));
  }
  icons.push_back(Menu::kGiftIcon);
  return icons;
}

}  // namespace Content::Dialogs::Gift
