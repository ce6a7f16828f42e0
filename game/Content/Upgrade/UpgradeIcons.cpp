/*
 * Builds the upgrade screen's icons as lists of flat shapes and registers them under path-like
 * texture names. Shape coordinates are fractions of the icon, with y growing downwards, and later
 * shapes paint over earlier ones. A skill's kind and index choose an emblem, and the emblem
 * chooses the art; portraits go straight from kind to art. RegisterUpgradeIcons runs through both
 * paths, and it takes its names from the same SkillIcon and PortraitIcon functions that the rows
 * use, so painted and requested names agree.
 */
#include "Content/Upgrade/UpgradeIcons.h"

#include <array>
#include <utility>
#include <vector>

#include "Content/Menu/IconPainter.h"
#include "Content/Menu/IconPalette.h"

namespace Content::Upgrade {
namespace {

using Engine::Entities::EntityType;
using namespace Menu::Shapes;  // NOLINT: the icon shapes
using stage::Color;

using namespace Menu::Palette;  // NOLINT: the shared icon colours

// What a skill does, which decides its emblem.
enum class Emblem { Health, Gold, Damage, Tower, Bag, Dig, Move, Time, Shield, Magic };

// The larger outline disc goes first, so the coloured disc on top leaves a dark rim 0.47 - 0.43 =
// 0.04 wide. Emblems are added after both and must stay inside radius 0.43 to keep the rim whole.
Icon Badge(const Color& color) { return {Disc({0.5F, 0.5F}, 0.47F, kOutline), Disc({0.5F, 0.5F}, 0.43F, color)}; }

// Each case appends its shapes to a badge with its own background colour. The order inside a list
// is the stacking order: the coin's ring, for example, must come after its gold disc or it would
// be hidden. A new Emblem value needs a case here, otherwise it falls through to the empty icon at
// the end.
Icon EmblemArt(Emblem emblem) {
  switch (emblem) {
    case Emblem::Health:
      // Two discs side by side make the lobes and a downward triangle makes the point, whose tip
      // is at y 0.78, below the lobes at 0.42.
      return With(Badge({0.35F, 0.12F, 0.16F, 1.0F}),
                  {Disc({0.38F, 0.42F}, 0.15F, kRed), Disc({0.62F, 0.42F}, 0.15F, kRed),
                   Polygon({{0.24F, 0.48F}, {0.76F, 0.48F}, {0.5F, 0.78F}}, kRed)});
    case Emblem::Gold:
      return With(Badge({0.35F, 0.26F, 0.08F, 1.0F}),
                  {Disc({0.5F, 0.5F}, 0.26F, kOutline), Disc({0.5F, 0.5F}, 0.22F, kGold),
                   Ring({0.5F, 0.5F}, 0.14F, 0.04F, Color{0.8F, 0.55F, 0.1F, 1.0F})});
    case Emblem::Damage:
      return With(Badge({0.30F, 0.10F, 0.10F, 1.0F}),
                  {Polygon({{0.30F, 0.70F}, {0.68F, 0.24F}, {0.78F, 0.22F}, {0.76F, 0.32F}, {0.38F, 0.78F}}, kSteel),
                   Capsule({0.24F, 0.64F}, {0.44F, 0.84F}, 0.07F, kGold)});
    case Emblem::Tower:
      // The wide box at y 0.32 is the top of the tower and the narrower one at 0.58 its body. The
      // dark doorway comes last so that it shows on the stone.
      return With(Badge({0.16F, 0.20F, 0.30F, 1.0F}),
                  {Box({0.5F, 0.58F}, {0.14F, 0.22F}, 0.02F, kStone), Box({0.5F, 0.32F}, {0.20F, 0.06F}, 0.02F, kStone),
                   Box({0.5F, 0.60F}, {0.04F, 0.07F}, 0.02F, kOutline)});
    case Emblem::Bag:
      return With(Badge({0.26F, 0.20F, 0.12F, 1.0F}),
                  {Disc({0.5F, 0.60F}, 0.22F, kWood), Polygon({{0.40F, 0.30F}, {0.60F, 0.30F}, {0.56F, 0.42F}, {0.44F, 0.42F}}, kWood),
                   Disc({0.5F, 0.62F}, 0.08F, kGold)});
    case Emblem::Dig:
      return With(Badge({0.24F, 0.22F, 0.26F, 1.0F}),
                  {Capsule({0.30F, 0.76F}, {0.64F, 0.36F}, 0.07F, kWood),
                   Polygon({{0.38F, 0.27F}, {0.56F, 0.23F}, {0.77F, 0.35F}, {0.80F, 0.46F}, {0.69F, 0.34F}, {0.52F, 0.28F}},
                           kSteel)});
    case Emblem::Move:
      return With(Badge({0.12F, 0.26F, 0.16F, 1.0F}),
                  {Polygon({{0.26F, 0.30F}, {0.46F, 0.50F}, {0.26F, 0.70F}, {0.34F, 0.50F}}, kGreen),
                   Polygon({{0.48F, 0.30F}, {0.74F, 0.50F}, {0.48F, 0.70F}, {0.56F, 0.50F}}, kGreen)});
    case Emblem::Time:
      // The two triangles meet tip to tip at the centre, (0.5, 0.5), to form an hourglass, and the
      // wooden bars cap it at y 0.22 and 0.78.
      return With(Badge({0.14F, 0.18F, 0.30F, 1.0F}),
                  {Polygon({{0.32F, 0.24F}, {0.68F, 0.24F}, {0.5F, 0.5F}}, kGold),
                   Polygon({{0.5F, 0.5F}, {0.68F, 0.76F}, {0.32F, 0.76F}}, kGold),
                   Box({0.5F, 0.22F}, {0.22F, 0.03F}, 0.01F, kWood), Box({0.5F, 0.78F}, {0.22F, 0.03F}, 0.01F, kWood)});
    case Emblem::Shield:
      return With(Badge({0.14F, 0.20F, 0.32F, 1.0F}),
                  {Polygon({{0.28F, 0.26F}, {0.72F, 0.26F}, {0.70F, 0.56F}, {0.5F, 0.80F}, {0.30F, 0.56F}}, kBlue),
                   Polygon({{0.46F, 0.30F}, {0.54F, 0.30F}, {0.54F, 0.70F}, {0.46F, 0.70F}}, kSteel)});
    case Emblem::Magic:
      return With(Badge({0.22F, 0.12F, 0.32F, 1.0F}), {Star({0.5F, 0.52F}, 0.30F, 0.13F, kPurple),
                                                       Star({0.5F, 0.52F}, 0.16F, 0.07F, kWhite)});
  }
  // Reached when the value matches none of the enumerators; the result is an icon without shapes.
  return {};
}

// The emblem of each skill button, by kind and index.
Emblem SkillEmblem(EntityType kind, std::int32_t index) {
  // The position in each array is the skill index, so reordering an array changes which emblem a
  // button shows. The three kinds with arrays have four skills and wrap larger indices: 5 % 4
  // gives 1. The other kinds send every index past their last listed one to Time.
  switch (kind) {
    case EntityType::Statue: {
      constexpr std::array<Emblem, 4> emblems{Emblem::Health, Emblem::Gold, Emblem::Magic, Emblem::Tower};
      return emblems[static_cast<std::size_t>(index) % emblems.size()];
    }
    case EntityType::Miner: {
      constexpr std::array<Emblem, 4> emblems{Emblem::Bag, Emblem::Dig, Emblem::Move, Emblem::Time};
      return emblems[static_cast<std::size_t>(index) % emblems.size()];
    }
    case EntityType::Spear: {
      constexpr std::array<Emblem, 4> emblems{Emblem::Damage, Emblem::Move, Emblem::Shield, Emblem::Time};
      return emblems[static_cast<std::size_t>(index) % emblems.size()];
    }
    // An Archer row has two skill buttons, so index 1 is the training time; indices 2 and 3, which
    // are registered as well, get the same emblem.
    case EntityType::Archer:
      return index == 0 ? Emblem::Damage : Emblem::Time;
    case EntityType::Wizard:
      return index == 0 ? Emblem::Magic : index == 1 ? Emblem::Health : Emblem::Time;
    default:  // Sword, Giant: damage, health, training time
      return index == 0 ? Emblem::Damage : index == 1 ? Emblem::Health : Emblem::Time;
  }
}

// A centred face spanning y 0.30 to 0.70 including its outline. It carries no features; callers
// draw headgear and clothes over it, so those shapes have to come later in the list.
Icon Head(const Color& skin) { return {Disc({0.5F, 0.50F}, 0.20F, kOutline), Disc({0.5F, 0.50F}, 0.17F, skin)}; }

// The frame is shared by all kinds, and the human kinds add Head before their own shapes. Headgear
// is placed to overlap the upper half of the face, and the box near y 0.84 forms the shoulders
// below it. A kind without a case gets the bare frame.
Icon PortraitArt(EntityType kind) {
  const Icon frame = {Disc({0.5F, 0.5F}, 0.48F, kOutline), Disc({0.5F, 0.5F}, 0.44F, Color{0.30F, 0.26F, 0.38F, 1.0F})};
  switch (kind) {
    case EntityType::Statue:
      return With(frame, {Box({0.5F, 0.80F}, {0.26F, 0.06F}, 0.02F, kStone),
                          Polygon({{0.36F, 0.74F}, {0.64F, 0.74F}, {0.58F, 0.22F}, {0.5F, 0.14F}, {0.42F, 0.22F}}, kStone),
                          Disc({0.5F, 0.36F}, 0.06F, kGold)});
    case EntityType::Miner:
      return With(With(frame, Head(kSkin)),
                  {Polygon({{0.30F, 0.44F}, {0.70F, 0.44F}, {0.64F, 0.30F}, {0.36F, 0.30F}}, kGold),
                   Disc({0.5F, 0.34F}, 0.05F, kWhite), Box({0.5F, 0.84F}, {0.22F, 0.10F}, 0.05F, kWood)});
    case EntityType::Sword:
      return With(With(frame, Head(kSkin)),
                  {Polygon({{0.30F, 0.50F}, {0.34F, 0.30F}, {0.66F, 0.30F}, {0.70F, 0.50F}, {0.62F, 0.42F}, {0.38F, 0.42F}},
                           kSteel),
                   Box({0.5F, 0.84F}, {0.22F, 0.10F}, 0.05F, kRed)});
    case EntityType::Archer:
      return With(With(frame, Head(kSkin)),
                  {Polygon({{0.30F, 0.46F}, {0.5F, 0.22F}, {0.70F, 0.46F}}, kGreen),
                   Box({0.5F, 0.84F}, {0.22F, 0.10F}, 0.05F, kGreen), Ring({0.20F, 0.56F}, 0.16F, 0.03F, kWood)});
    case EntityType::Spear:
      // The shaft is drawn at x 0.80, clear of the face, whose outline ends at 0.70. The steel tip
      // follows it and spans 0.74 to 0.86, so it covers the shaft's upper end.
      return With(With(frame, Head(kSkin)),
                  {Polygon({{0.32F, 0.46F}, {0.5F, 0.26F}, {0.68F, 0.46F}}, kGold),
                   Box({0.5F, 0.84F}, {0.22F, 0.10F}, 0.05F, kBlue), Capsule({0.80F, 0.90F}, {0.80F, 0.22F}, 0.04F, kWood),
                   Polygon({{0.74F, 0.24F}, {0.80F, 0.10F}, {0.86F, 0.24F}}, kSteel)});
    case EntityType::Wizard:
      return With(With(frame, Head(kSkin)),
                  {Polygon({{0.28F, 0.42F}, {0.72F, 0.42F}, {0.52F, 0.10F}}, kPurple),
                   Box({0.5F, 0.84F}, {0.22F, 0.10F}, 0.05F, kPurple), Star({0.5F, 0.30F}, 0.06F, 0.03F, kGold)});
    case EntityType::Giant:
      // Head is not used here because this face is bigger and has its own colour: radius 0.24
      // against 0.17, centred slightly higher at y 0.46, with two small dark boxes as eyes.
      return With(frame, {Disc({0.5F, 0.46F}, 0.27F, kOutline), Disc({0.5F, 0.46F}, 0.24F, Color{0.62F, 0.72F, 0.46F, 1.0F}),
                          Box({0.42F, 0.42F}, {0.04F, 0.02F}, 0.01F, kOutline), Box({0.58F, 0.42F}, {0.04F, 0.02F}, 0.01F, kOutline),
                          Box({0.5F, 0.86F}, {0.28F, 0.10F}, 0.05F, kWood)});
    default:
      return frame;
  }
}

// An alternative portrait for the Sword row. It repeats the frame discs of PortraitArt, so a
// change to the frame there has to be made here too or the two portraits will no longer match. The
// horns mirror each other around x 0.5: 0.30, 0.18 and 0.34 become 0.70, 0.82 and 0.66.
Icon VikingArt() {
  return With(With({Disc({0.5F, 0.5F}, 0.48F, kOutline), Disc({0.5F, 0.5F}, 0.44F, Color{0.30F, 0.26F, 0.38F, 1.0F})},
                   Head(kSkin)),
              {Polygon({{0.30F, 0.48F}, {0.34F, 0.30F}, {0.66F, 0.30F}, {0.70F, 0.48F}}, kSteel),
               Polygon({{0.30F, 0.36F}, {0.18F, 0.16F}, {0.34F, 0.30F}}, kWhite),
               Polygon({{0.70F, 0.36F}, {0.82F, 0.16F}, {0.66F, 0.30F}}, kWhite),
               Polygon({{0.38F, 0.60F}, {0.62F, 0.60F}, {0.5F, 0.76F}}, Color{0.85F, 0.55F, 0.20F, 1.0F}),
               Box({0.5F, 0.86F}, {0.22F, 0.08F}, 0.04F, kRed)});
}

// Both hands start at the centre. The longer one reaches straight up by 0.24, and the shorter one,
// about 0.20 long, points just short of four o'clock.
Icon ClockArt() {
  return {Disc({0.5F, 0.5F}, 0.44F, kOutline), Disc({0.5F, 0.5F}, 0.38F, kWhite),
          Capsule({0.5F, 0.5F}, {0.5F, 0.26F}, 0.06F, kOutline), Capsule({0.5F, 0.5F}, {0.68F, 0.58F}, 0.06F, kOutline)};
}

Icon VideoArt() {
  // The triangle runs from x 0.42 to 0.64 rather than evenly around 0.5, which puts its centroid
  // at about 0.49 and makes it look centred on the red box.
  return {Box({0.5F, 0.5F}, {0.40F, 0.30F}, 0.08F, kOutline), Box({0.5F, 0.5F}, {0.36F, 0.26F}, 0.06F, kRed),
          Polygon({{0.42F, 0.36F}, {0.64F, 0.5F}, {0.42F, 0.64F}}, kWhite)};
}

Icon PointArt() {
  // The seven points trace an upward arrow clockwise from the tip at y 0.20; the shaft is 0.20
  // wide, from x 0.40 to 0.60.
  return {Disc({0.5F, 0.5F}, 0.44F, kOutline), Disc({0.5F, 0.5F}, 0.40F, kGreen),
          Polygon({{0.5F, 0.20F}, {0.76F, 0.50F}, {0.60F, 0.50F}, {0.60F, 0.78F}, {0.40F, 0.78F}, {0.40F, 0.50F}, {0.24F, 0.50F}},
                  kWhite)};
}

// The kinds whose icons get painted. It holds the same kinds as RowKinds, which is a separate
// list, so a kind added to one has to be added to the other or its row will ask for icons that
// were not registered here.
constexpr std::array<EntityType, 7> kKinds{EntityType::Statue, EntityType::Miner,  EntityType::Sword, EntityType::Archer,
                                           EntityType::Spear,  EntityType::Wizard, EntityType::Giant};

}  // namespace

// The index is appended without a separator, so Miner and 2 give a name ending in "Skill/Miner2",
// registered with the Move emblem.
std::string SkillIcon(EntityType kind, std::int32_t index) {
  return "Textures/Upgrade/Skill/" + Engine::Entities::EntityTypeNames().Name(kind) + std::to_string(index);
}

std::string PortraitIcon(EntityType kind) { return "Textures/Upgrade/Unit/" + Engine::Entities::EntityTypeNames().Name(kind); }

// Registers 7 * (1 + 4) + 4 = 39 icons. It has to run before widgets are built that refer to these
// names, which is why the scene builder calls it near its start.
void RegisterUpgradeIcons() {
  for (const EntityType kind : kKinds) {
    Menu::RegisterIcon(PortraitIcon(kind), PortraitArt(kind), kIconPx);
    // Four indices are painted for every kind, whatever its SkillCount, so kinds with two or three
    // skills get spare Time icons. A kind with more than four skills would need a higher bound
    // here.
    for (std::int32_t index = 0; index < 4; ++index) {
      Menu::RegisterIcon(SkillIcon(kind, index), EmblemArt(SkillEmblem(kind, index)), kIconPx);
    }
  }
  Menu::RegisterIcon(kVikingPortrait, VikingArt(), kIconPx);
  Menu::RegisterIcon(kClockIcon, ClockArt(), kIconPx);
  Menu::RegisterIcon(kVideoIcon, VideoArt(), kIconPx);
  Menu::RegisterIcon(kPointIcon, PointArt(), kIconPx);
}

}  // namespace Content::Upgrade
