/*
 * Paints the icons out of flat coloured shapes and registers each under a texture path at 128
 * pixels. Helpers return an icon as a list of shapes, and RegisterEmpireIcons passes these lists,
 * along with a few written in place, to the menu's icon painter. Coordinates are fractions of the
 * icon's side, so the drawings do not depend on the pixel size. Order in a list matters: later
 * shapes cover earlier ones.
 */
#include "Content/Dialogs/Upgrade/EmpireIcons.h"

#include "Content/Menu/IconPainter.h"

namespace Content::Dialogs {
namespace {

using namespace Menu::Shapes;  // NOLINT: the icon shapes

constexpr stage::Color kSteel{0.78F, 0.80F, 0.86F, 1.0F};
constexpr stage::Color kWood{0.55F, 0.36F, 0.20F, 1.0F};
constexpr stage::Color kGold{0.98F, 0.78F, 0.26F, 1.0F};
constexpr stage::Color kRed{0.78F, 0.18F, 0.16F, 1.0F};
constexpr stage::Color kBlue{0.28F, 0.48F, 0.82F, 1.0F};
constexpr stage::Color kGreen{0.30F, 0.62F, 0.32F, 1.0F};
constexpr stage::Color kPurple{0.52F, 0.30F, 0.70F, 1.0F};
constexpr stage::Color kInk{0.09F, 0.07F, 0.12F, 1.0F};

// The ink polygon comes first and the field is the same outline drawn smaller, so ink stays
// visible as a border: the left edge moves from 0.15 to 0.21 and the right from 0.85 to 0.79,
// which leaves 0.06 on each side.
Icon Shield(const stage::Color& field, const stage::Color& charge) {
  return {Polygon({{0.15F, 0.12F}, {0.85F, 0.12F}, {0.85F, 0.52F}, {0.5F, 0.92F}, {0.15F, 0.52F}}, kInk),
          Polygon({{0.21F, 0.18F}, {0.79F, 0.18F}, {0.79F, 0.50F}, {0.5F, 0.84F}, {0.21F, 0.50F}}, field),
          Star({0.5F, 0.44F}, 0.2F, 0.09F, charge)};
}

Icon Sword() {
  return {Capsule({0.5F, 0.12F}, {0.5F, 0.68F}, 0.1F, kSteel), Capsule({0.3F, 0.68F}, {0.7F, 0.68F}, 0.08F, kGold),
          Capsule({0.5F, 0.7F}, {0.5F, 0.88F}, 0.08F, kWood)};
}

Icon Bow() {
  // The steel string spans the ring's full height: the centre 0.5 minus and plus the radius 0.36
  // gives 0.14 and 0.86.
  return {Ring({0.38F, 0.5F}, 0.36F, 0.06F, kWood), Box({0.15F, 0.5F}, {0.2F, 0.5F}, 0.0F, {0, 0, 0, 0}),
          Capsule({0.38F, 0.14F}, {0.38F, 0.86F}, 0.025F, kSteel), Capsule({0.3F, 0.5F}, {0.9F, 0.5F}, 0.04F, kWood),
          Polygon({{0.9F, 0.5F}, {0.78F, 0.43F}, {0.78F, 0.57F}}, kSteel)};
}

Icon Spear() {
  return {Capsule({0.22F, 0.82F}, {0.72F, 0.28F}, 0.07F, kWood),
          Polygon({{0.86F, 0.12F}, {0.64F, 0.24F}, {0.76F, 0.36F}}, kSteel)};
}

Icon Legionary() {
  // Gold sits on the same centre as the red box but is smaller both ways, so red remains as a rim.
  return {Box({0.5F, 0.52F}, {0.26F, 0.34F}, 0.06F, kRed), Box({0.5F, 0.52F}, {0.2F, 0.28F}, 0.04F, kGold),
          Capsule({0.5F, 0.3F}, {0.5F, 0.74F}, 0.08F, kRed)};
}

}  // namespace

void RegisterEmpireIcons() {
  constexpr int kSizePx = 128;
  // The three crests share one drawing and differ only in colours.
  Menu::RegisterIcon(kBaseCrest, Shield(kBlue, kGold), kSizePx);
  Menu::RegisterIcon(kRomanCrest, Shield(kRed, kGold), kSizePx);
  Menu::RegisterIcon(kVikingCrest, Shield(kGreen, kSteel), kSizePx);
  Menu::RegisterIcon("Textures/UI/troop_sword", Sword(), kSizePx);
  Menu::RegisterIcon("Textures/UI/troop_archer", Bow(), kSizePx);
  Menu::RegisterIcon("Textures/UI/troop_spear", Spear(), kSizePx);
  Menu::RegisterIcon("Textures/UI/troop_legionary", Legionary(), kSizePx);
  Menu::RegisterIcon(
      "Textures/UI/talent_embargo",
      {Disc({0.5F, 0.5F}, 0.4F, kPurple), Ring({0.5F, 0.5F}, 0.26F, 0.07F, kSteel),
       Capsule({0.5F, 0.5F}, {0.5F, 0.3F}, 0.06F, kSteel), Capsule({0.5F, 0.5F}, {0.64F, 0.56F}, 0.06F, kSteel)},
      kSizePx);
  Menu::RegisterIcon("Textures/UI/talent_corruption",
                     {Disc({0.5F, 0.5F}, 0.4F, kGreen), Disc({0.5F, 0.5F}, 0.24F, kGold),
                      Disc({0.5F, 0.5F}, 0.14F, kInk), Capsule({0.2F, 0.8F}, {0.8F, 0.2F}, 0.07F, kRed)},
                     kSizePx);
  // The gold box is listed last so that it stands in front of the two red ones.
  Menu::RegisterIcon("Textures/UI/talent_phalanx",
                     {Disc({0.5F, 0.5F}, 0.4F, kBlue), Box({0.34F, 0.52F}, {0.12F, 0.2F}, 0.04F, kRed),
                      Box({0.66F, 0.52F}, {0.12F, 0.2F}, 0.04F, kRed), Box({0.5F, 0.5F}, {0.12F, 0.2F}, 0.04F, kGold)},
                     kSizePx);
}

}  // namespace Content::Dialogs
