// What the generator writes: the animation names of the game's action table, and every skeleton
// (unit kinds, their alternative "viking" data, and the animated objects) with its skin names.
#pragma once

#include <string>
#include <vector>

namespace skelgen {

// The look of a humanoid unit kind: its weapon, headgear and build.
enum class Weapon { Pickaxe, Sword, Bow, Spear, Staff, Club, HealerStaff, Dagger, Axe };
enum class Headgear { Helmet, WizardHat, Hood, Crown, Plume };

struct FigureStyle {
  Weapon weapon = Weapon::Sword;
  Headgear headgear = Headgear::Helmet;
  // Height factor over a standard soldier (about 1.6 world units tall).
  float size = 1.0F;
  // Line width factor of limbs.
  float bulk = 1.0F;
  // Slower, heavier motions take longer.
  float tempo = 1.0F;
  bool shield = false;
  // Stands on a wooden tower platform (the archer tower's garrison).
  bool onTower = false;
  // The alternative data worn with "viking" skins: horned helmets and furs in every skin.
  bool viking = false;
};

enum class SkeletonKind { Humanoid, Statue, Mine, Catapult, MagicEffect, HealingEffect };

struct SkeletonSpec {
  // The file name and the last part of the resource path ("Skeletons/Sword").
  std::string name;
  SkeletonKind kind = SkeletonKind::Humanoid;
  FigureStyle style;
  std::vector<std::string> skins;
};

class Catalogue final {
 public:
  // The distinct animation names of the action table, in table order.
  [[nodiscard]] static const std::vector<std::string>& ActionAnimationNames();
  // The animation names that land a blow or a spell and so carry "hit" events.
  [[nodiscard]] static bool HasHit(const std::string& animation);
  [[nodiscard]] static std::vector<SkeletonSpec> All();
};

}  // namespace skelgen
