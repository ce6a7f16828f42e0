/*
 * Composes the battle icons from flat shapes and registers them under texture paths. Coordinates
 * are fractions of a square with y growing downwards, so a head has a smaller y than the feet.
 * Shapes are painted in list order, which is why a dark outline shape comes before the slightly
 * smaller coloured one that leaves its rim visible. RegisterHudIcons is the entry point: it runs
 * the art functions once and pairs their results with the names that the HUD code uses.
 */
#include "Content/Battle/HudIcons.h"

#include <array>
#include <utility>
#include <vector>

#include "Content/Menu/IconPainter.h"
#include "Content/Menu/IconPalette.h"

namespace Content::Battle {
namespace {

using Engine::Entities::EntityType;
using namespace Menu::Shapes;  // NOLINT: the icon shapes
using stage::Color;

using namespace Menu::Palette;  // NOLINT: the shared icon colours

// Appends to the end of the list, so the new shapes land on top of what the icon already holds.
void Add(Icon& icon, std::vector<Menu::IconShape> more) {
  for (auto& shape : more) icon.push_back(std::move(shape));
}

// A figure: body in the kind's colour, a head, and room on the right for its weapon.
Icon Figure(const Color& body, const Color& skin = kSkin) {
  // The body is a dark trapezoid with a smaller one inside it, and the head is a disc of radius
  // 0.17 under one of 0.14, leaving a rim of 0.03. The head comes last and reaches down to 0.59,
  // just over the shoulders at 0.58, so no gap shows at the neck.
  return {Polygon({{0.26F, 0.92F}, {0.30F, 0.58F}, {0.62F, 0.58F}, {0.66F, 0.92F}}, kOutline),
          Polygon({{0.30F, 0.89F}, {0.33F, 0.61F}, {0.59F, 0.61F}, {0.62F, 0.89F}}, body),
          Disc({0.46F, 0.42F}, 0.17F, kOutline), Disc({0.46F, 0.42F}, 0.14F, skin)};
}

// A weapon shaft from `from` to `to`, outlined.
std::vector<Menu::IconShape> Shaft(stage::Vector2 from, stage::Vector2 to, float width, const Color& color) {
  // The outline is wider by a fixed 0.05 rather than by a factor, so thin and thick shafts get the
  // same rim.
  return {Capsule(from, to, width + 0.05F, kOutline), Capsule(from, to, width, color)};
}

// Picks the drawing for a kind. Most cases start from Figure and add headgear and a weapon on top;
// the giant, tower and catapult build their own base.
Icon UnitArt(EntityType kind) {
  switch (kind) {
    case EntityType::Miner: {
      Icon icon = Figure(kGoldDark);
      // The helmet spans 0.24 to 0.36 and is added after the figure, so it hides the top of the
      // head, which begins at 0.25 with its outline.
      Add(icon, {Polygon({{0.30F, 0.36F}, {0.62F, 0.36F}, {0.58F, 0.24F}, {0.34F, 0.24F}}, kGold),
                 Disc({0.46F, 0.28F}, 0.04F, kWhite)});
      Add(icon, Shaft({0.66F, 0.90F}, {0.80F, 0.30F}, 0.05F, kWood));
      // The pick's head follows the shaft so that it covers the shaft's upper end at (0.80, 0.30).
      Add(icon, {Polygon({{0.62F, 0.30F}, {0.80F, 0.22F}, {0.96F, 0.34F}, {0.80F, 0.30F}}, kSteel)});
      return icon;
    }
    case EntityType::Sword: {
      Icon icon = Figure(kRed);
      Add(icon, {Polygon({{0.30F, 0.40F}, {0.33F, 0.24F}, {0.59F, 0.24F}, {0.62F, 0.40F}}, kSteel)});
      Add(icon, Shaft({0.74F, 0.86F}, {0.86F, 0.20F}, 0.05F, kSteel));
      // The guard is laid over the blade near its lower end, which makes the part below it read as
      // the grip.
      Add(icon, {Capsule({0.66F, 0.74F}, {0.88F, 0.78F}, 0.06F, kGold)});
      return icon;
    }
    case EntityType::Archer: {
      Icon icon = Figure(kGreen);
      Add(icon, {Polygon({{0.28F, 0.40F}, {0.46F, 0.18F}, {0.64F, 0.40F}}, kGreen)});
      // The bow is a whole ring around (0.66, 0.56), not an arc. The string is a narrow strip from
      // 0.28 to 0.84, drawn last so that it crosses the ring at top and bottom.
      Add(icon, {Ring({0.66F, 0.56F}, 0.26F, 0.06F, kOutline), Ring({0.66F, 0.56F}, 0.26F, 0.03F, kWood),
                 Polygon({{0.60F, 0.28F}, {0.64F, 0.28F}, {0.64F, 0.84F}, {0.60F, 0.84F}}, kWhite)});
      return icon;
    }
    case EntityType::Spear: {
      Icon icon = Figure(kBlue);
      Add(icon, {Polygon({{0.30F, 0.38F}, {0.46F, 0.20F}, {0.62F, 0.38F}}, kGold)});
      Add(icon, Shaft({0.78F, 0.94F}, {0.78F, 0.22F}, 0.04F, kWood));
      // The tip starts at 0.24, just below the shaft's end at 0.22, so the two join without a gap.
      // The shield comes after the body and overlaps its left side.
      Add(icon, {Polygon({{0.71F, 0.24F}, {0.78F, 0.06F}, {0.85F, 0.24F}}, kSteel),
                 Box({0.30F, 0.74F}, {0.16F, 0.18F}, 0.05F, kOutline), Box({0.30F, 0.74F}, {0.13F, 0.15F}, 0.04F, kGold)});
      return icon;
    }
    case EntityType::Wizard: {
      Icon icon = Figure(kPurple);
      // The hat needs its own outline triangle because it rises well above the head's rim, up to
      // 0.04.
      Add(icon, {Polygon({{0.24F, 0.38F}, {0.68F, 0.38F}, {0.50F, 0.04F}}, kOutline),
                 Polygon({{0.29F, 0.36F}, {0.63F, 0.36F}, {0.50F, 0.09F}}, kPurple)});
      Add(icon, Shaft({0.80F, 0.94F}, {0.80F, 0.30F}, 0.04F, kWood));
      Add(icon, {Disc({0.80F, 0.26F}, 0.09F, kOutline), Disc({0.80F, 0.26F}, 0.06F, Color{0.45F, 0.90F, 1.0F, 1.0F})});
      return icon;
    }
    case EntityType::Giant: {
      const Color hide{0.62F, 0.72F, 0.46F, 1.0F};
      // Built without Figure to get a bulkier shape: the body is 0.62 wide at the feet against
      // 0.40, and the head's outline radius is 0.22 against 0.17.
      Icon icon = {Polygon({{0.14F, 0.96F}, {0.20F, 0.52F}, {0.70F, 0.52F}, {0.76F, 0.96F}}, kOutline),
                   Polygon({{0.18F, 0.93F}, {0.23F, 0.55F}, {0.67F, 0.55F}, {0.72F, 0.93F}}, kWood),
                   Disc({0.44F, 0.34F}, 0.22F, kOutline), Disc({0.44F, 0.34F}, 0.19F, hide),
                   Box({0.37F, 0.30F}, {0.04F, 0.02F}, 0.01F, kOutline), Box({0.51F, 0.30F}, {0.04F, 0.02F}, 0.01F, kOutline)};
      Add(icon, Shaft({0.70F, 0.92F}, {0.84F, 0.30F}, 0.07F, kWood));
      Add(icon, {Disc({0.85F, 0.26F}, 0.11F, kOutline), Disc({0.85F, 0.26F}, 0.08F, kWood)});
      return icon;
    }
    case EntityType::ArcherTower: {
      Icon icon = {Polygon({{0.22F, 0.96F}, {0.30F, 0.36F}, {0.70F, 0.36F}, {0.78F, 0.96F}}, kOutline),
                   Polygon({{0.26F, 0.93F}, {0.33F, 0.39F}, {0.67F, 0.39F}, {0.74F, 0.93F}}, kStone)};
      // The three battlements get their outlines in one pass and their stone in the next, so no
      // outline can be painted over a neighbour's stone.
      for (const float x : {0.30F, 0.50F, 0.70F}) icon.push_back(Box({x, 0.30F}, {0.07F, 0.08F}, 0.01F, kOutline));
      for (const float x : {0.30F, 0.50F, 0.70F}) icon.push_back(Box({x, 0.30F}, {0.05F, 0.06F}, 0.01F, kStone));
      Add(icon, {Box({0.5F, 0.62F}, {0.06F, 0.10F}, 0.05F, kOutline), Polygon({{0.5F, 0.06F}, {0.5F, 0.22F}, {0.66F, 0.14F}}, kRed),
                 Capsule({0.5F, 0.06F}, {0.5F, 0.24F}, 0.02F, kOutline)});
      return icon;
    }
    case EntityType::Healer: {
      Icon icon = Figure(kWhite);
      Add(icon, {Box({0.46F, 0.75F}, {0.03F, 0.09F}, 0.01F, kRed), Box({0.46F, 0.75F}, {0.09F, 0.03F}, 0.01F, kRed)});
      // The orb repeats the cross from the robe in white on green, at x 0.78 so that it sits
      // beside the figure.
      Add(icon, {Disc({0.78F, 0.40F}, 0.15F, kOutline), Disc({0.78F, 0.40F}, 0.12F, kGreen),
                 Box({0.78F, 0.40F}, {0.03F, 0.08F}, 0.01F, kWhite), Box({0.78F, 0.40F}, {0.08F, 0.03F}, 0.01F, kWhite)});
      return icon;
    }
    case EntityType::Catapult: {
      Icon icon = {Capsule({0.14F, 0.74F}, {0.86F, 0.74F}, 0.12F, kOutline), Capsule({0.14F, 0.74F}, {0.86F, 0.74F}, 0.07F, kWood)};
      Add(icon, Shaft({0.50F, 0.72F}, {0.80F, 0.20F}, 0.05F, kWood));
      Add(icon, {Disc({0.82F, 0.17F}, 0.10F, kOutline), Disc({0.82F, 0.17F}, 0.07F, kStone)});
      // The wheels come after the beam and the arm so that they cover both. In each wheel the
      // discs go from largest to smallest, since a larger one added later would hide the others.
      for (const float x : {0.26F, 0.74F}) {
        Add(icon, {Disc({x, 0.82F}, 0.12F, kOutline), Disc({x, 0.82F}, 0.08F, kWood), Disc({x, 0.82F}, 0.03F, kOutline)});
      }
      return icon;
    }
    // A kind without a drawing gets a plain dark disc instead of an empty icon. The kinds in
    // kUnitKinds all have a case above.
    default:
      return {Disc({0.5F, 0.5F}, 0.3F, kOutline)};
  }
}

Icon GoldArt() {
  Icon icon;
  // The coins overlap: the lower two are 0.30 apart with a radius of 0.22. The upper coin is last
  // in the array, so it lies in front of both.
  for (const auto& [x, y] : std::array<std::pair<float, float>, 3>{{{0.34F, 0.62F}, {0.64F, 0.62F}, {0.50F, 0.38F}}}) {
    Add(icon, {Disc({x, y}, 0.22F, kOutline), Disc({x, y}, 0.18F, kGoldDark), Disc({x, y}, 0.13F, kGold),
               Box({x, y}, {0.03F, 0.08F}, 0.01F, kGoldDark)});
  }
  return icon;
}

Icon PopulationArt() {
  // The brim follows the dome to cover its lower edge, and the dark upright bar is painted over
  // the steel last.
  return {Polygon({{0.16F, 0.64F}, {0.22F, 0.30F}, {0.50F, 0.14F}, {0.78F, 0.30F}, {0.84F, 0.64F}}, kOutline),
          Polygon({{0.21F, 0.60F}, {0.26F, 0.33F}, {0.50F, 0.19F}, {0.74F, 0.33F}, {0.79F, 0.60F}}, kSteel),
          Box({0.5F, 0.68F}, {0.38F, 0.08F}, 0.04F, kOutline), Box({0.5F, 0.68F}, {0.34F, 0.05F}, 0.03F, kGold),
          Box({0.5F, 0.44F}, {0.04F, 0.22F}, 0.02F, kOutline)};
}

Icon StarArt() {
  // The small pale star is shifted up and to the left of the gold one, so it reads as a glint.
  return {Menu::Star({0.5F, 0.52F}, 0.48F, 0.22F, kOutline), Menu::Star({0.5F, 0.53F}, 0.40F, 0.18F, kGold),
          Menu::Star({0.48F, 0.46F}, 0.16F, 0.07F, Color{1.0F, 0.96F, 0.70F, 1.0F})};
}

Icon LockArt() {
  // The shackle is a full ring, and the body painted after it hides the lower part, leaving an
  // arch.
  return {Ring({0.5F, 0.40F}, 0.20F, 0.09F, kOutline), Ring({0.5F, 0.40F}, 0.20F, 0.05F, kSteel),
          Box({0.5F, 0.66F}, {0.30F, 0.24F}, 0.06F, kOutline), Box({0.5F, 0.66F}, {0.26F, 0.20F}, 0.05F, kGold),
          Disc({0.5F, 0.62F}, 0.06F, kOutline), Box({0.5F, 0.72F}, {0.025F, 0.07F}, 0.01F, kOutline)};
}

Icon VideoArt() {
  return {Box({0.5F, 0.5F}, {0.42F, 0.30F}, 0.08F, kOutline), Box({0.5F, 0.5F}, {0.38F, 0.26F}, 0.06F, kRed),
          Polygon({{0.42F, 0.36F}, {0.64F, 0.5F}, {0.42F, 0.64F}}, kWhite)};
}

Icon CloudArt() {
  const Color shade{0.86F, 0.90F, 0.96F, 1.0F};
  // The white discs are smaller and moved up by as much as their radius shrinks, so the tops line
  // up and the shade shows below. For the left puff both tops are at 0.42, while the bottoms are
  // at 0.82 and 0.74.
  return {Disc({0.30F, 0.62F}, 0.20F, shade), Disc({0.50F, 0.48F}, 0.28F, shade), Disc({0.72F, 0.60F}, 0.22F, shade),
          Box({0.5F, 0.72F}, {0.38F, 0.10F}, 0.10F, shade), Disc({0.48F, 0.44F}, 0.24F, kWhite),
          Disc({0.30F, 0.58F}, 0.16F, kWhite), Disc({0.70F, 0.56F}, 0.18F, kWhite)};
}

Icon GemArt() {
  const Color gem{0.36F, 0.86F, 0.96F, 1.0F};
  return {Polygon({{0.14F, 0.38F}, {0.30F, 0.18F}, {0.70F, 0.18F}, {0.86F, 0.38F}, {0.5F, 0.88F}}, kOutline),
          Polygon({{0.20F, 0.38F}, {0.33F, 0.23F}, {0.67F, 0.23F}, {0.80F, 0.38F}, {0.5F, 0.80F}}, gem),
          Polygon({{0.33F, 0.23F}, {0.5F, 0.38F}, {0.67F, 0.23F}}, kWhite)};
}

Icon SkullArt() {
  // Eyes and nose reuse the outline colour, so they look like holes. They must follow the white
  // discs and jaw to stay visible.
  return {Disc({0.5F, 0.44F}, 0.34F, kOutline), Disc({0.5F, 0.44F}, 0.30F, kWhite),
          Box({0.5F, 0.76F}, {0.18F, 0.12F}, 0.05F, kOutline), Box({0.5F, 0.75F}, {0.14F, 0.09F}, 0.04F, kWhite),
          Disc({0.38F, 0.44F}, 0.08F, kOutline), Disc({0.62F, 0.44F}, 0.08F, kOutline),
          Polygon({{0.5F, 0.54F}, {0.45F, 0.64F}, {0.55F, 0.64F}}, kOutline)};
}

Icon PointArt() {
  return {Disc({0.5F, 0.5F}, 0.44F, kOutline), Disc({0.5F, 0.5F}, 0.40F, kGreen),
          Polygon({{0.5F, 0.20F}, {0.76F, 0.50F}, {0.60F, 0.50F}, {0.60F, 0.78F}, {0.40F, 0.78F}, {0.40F, 0.50F}, {0.24F, 0.50F}},
                  kWhite)};
}

Icon RetreatArt() {
  // A banner on its pole and an arrow pointing home, to the left.
  return {Capsule({0.30F, 0.14F}, {0.30F, 0.88F}, 0.09F, kOutline), Capsule({0.30F, 0.14F}, {0.30F, 0.88F}, 0.05F, kWood),
          Polygon({{0.33F, 0.16F}, {0.80F, 0.24F}, {0.33F, 0.44F}}, kOutline), Polygon({{0.35F, 0.20F}, {0.72F, 0.25F}, {0.35F, 0.40F}}, kBlue),
          Polygon({{0.44F, 0.66F}, {0.62F, 0.50F}, {0.62F, 0.60F}, {0.88F, 0.60F}, {0.88F, 0.72F}, {0.62F, 0.72F}, {0.62F, 0.82F}},
                  kOutline),
          Polygon({{0.49F, 0.66F}, {0.59F, 0.57F}, {0.59F, 0.63F}, {0.85F, 0.63F}, {0.85F, 0.69F}, {0.59F, 0.69F}, {0.59F, 0.75F}},
                  kWhite)};
}

Icon DefenseArt() {
  // The third polygon repeats the right half of the blue shield in a darker tone, split along x
  // 0.5, and the gold cross goes over that seam.
  return {Polygon({{0.16F, 0.16F}, {0.84F, 0.16F}, {0.80F, 0.56F}, {0.5F, 0.92F}, {0.20F, 0.56F}}, kOutline),
          Polygon({{0.22F, 0.21F}, {0.78F, 0.21F}, {0.75F, 0.54F}, {0.5F, 0.85F}, {0.25F, 0.54F}}, kBlue),
          Polygon({{0.5F, 0.21F}, {0.78F, 0.21F}, {0.75F, 0.54F}, {0.5F, 0.85F}}, Color{0.22F, 0.42F, 0.80F, 1.0F}),
          Box({0.5F, 0.48F}, {0.04F, 0.22F}, 0.01F, kGold), Box({0.5F, 0.42F}, {0.18F, 0.04F}, 0.01F, kGold)};
}

Icon AttackArt() {
  Icon icon;
  // Draws the same sword twice, mirrored about x 0.5. With side 1 the tip is at x 0.16 and the
  // hilt at 0.74; with side -1 they are at 0.84 and 0.26. The pass for side 1 comes second, so its
  // sword lies in front.
  for (const float side : {-1.0F, 1.0F}) {
    const stage::Vector2 tip{0.5F - side * 0.34F, 0.14F};
    const stage::Vector2 hilt{0.5F + side * 0.24F, 0.74F};
    Add(icon, Shaft(tip, hilt, 0.07F, kSteel));
    Add(icon, {Capsule({hilt.x - side * 0.10F, hilt.y - 0.08F}, {hilt.x + side * 0.06F, hilt.y + 0.08F}, 0.07F, kGold),
               Capsule(hilt, {hilt.x + side * 0.10F, hilt.y + 0.14F}, 0.07F, kWood)});
  }
  return icon;
}

// The kinds that get a unit icon registered. A new kind needs an entry here as well as a case in
// UnitArt; with the entry alone it is registered as the plain disc.
constexpr std::array<EntityType, 9> kUnitKinds{EntityType::Miner,  EntityType::Sword,       EntityType::Archer,
                                               EntityType::Spear,  EntityType::Wizard,      EntityType::Giant,
                                               EntityType::Catapult, EntityType::ArcherTower, EntityType::Healer};

}  // namespace

// Also used by the create button to find its figure, so the path has to be built here for both
// sides.
std::string UnitIcon(EntityType kind) { return "Textures/Hud/Unit/" + Engine::Entities::EntityTypeNames().Name(kind); }

void RegisterHudIcons() {
  for (const EntityType kind : kUnitKinds) Menu::RegisterIcon(UnitIcon(kind), UnitArt(kind), kIconPx);
  Menu::RegisterIcon(kGoldIcon, GoldArt(), kIconPx);
  Menu::RegisterIcon(kPopulationIcon, PopulationArt(), kIconPx);
  Menu::RegisterIcon(kStarIcon, StarArt(), kIconPx);
  Menu::RegisterIcon(kLockIcon, LockArt(), kIconPx);
  Menu::RegisterIcon(kVideoIcon, VideoArt(), kIconPx);
  // Registered at twice the pixel size of the others, because the cloud strips stretch it to as
  // much as 260 by 130 units.
  Menu::RegisterIcon(kCloudIcon, CloudArt(), 2 * kIconPx);
  Menu::RegisterIcon(kGemIcon, GemArt(), kIconPx);
  Menu::RegisterIcon(kSkullIcon, SkullArt(), kIconPx);
  Menu::RegisterIcon(kPointIcon, PointArt(), kIconPx);
  Menu::RegisterIcon(kRetreatIcon, RetreatArt(), kIconPx);
  Menu::RegisterIcon(kDefenseIcon, DefenseArt(), kIconPx);
  Menu::RegisterIcon(kAttackIcon, AttackArt(), kIconPx);
  // With radius 0.5 the disc touches all four edges, so the tinted image fills its rectangle, and
  // white lets the tint show unchanged.
  Menu::RegisterIcon(kRingIcon, {Disc({0.5F, 0.5F}, 0.5F, kWhite)}, kIconPx);
}

}  // namespace Content::Battle
