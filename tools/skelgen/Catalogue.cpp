/*
 * Supplies the fixed tables the generator works from: animation names, the subset that lands a
 * hit, and one spec per skeleton. All() builds its list afresh on each call by pairing a figure
 * style with a skin list, and Skins and AddTiers expand short prefixes such as Level into tiered
 * names, Level0 to Level3. Names are compared exactly, upper and lower case included.
 */
#include "tools/skelgen/Catalogue.h"

#include <algorithm>

namespace skelgen {

namespace {

// The humanoid builder looks up a motion for each of these names and throws when one has none, so
// a name added here needs a motion there. The order is the order in which the motions are
// generated.
const std::vector<std::string> kActionNames = {
    "Die",          "Die1",         "Die2",       "Die3",       "Fall",        "Idle",          "Idle2",
    "Walk",         "Go back",      "Go out",     "Run",        "Move_slowly", "Defense_idle1", "Defense_idle2",
    "Defense_run1", "Defense_run2", "Working",    "Working1",   "Working2",    "Aim1",          "Aim2",
    "Shot",         "Defend",       "Ready",      "Jump_slash", "Push_up",     "Relax",         "Slash",
    "Stab",         "Stab2",        "Attack",     "Attack1",    "Attack2",     "Attack3",       "Attack_Running",
    "Running",      "Magic",        "Magic2",     "Healing",    "Attack1_1",   "Attack1_2",     "Slash_combo",
    "Stun",         "Thrown",       "ThrownAway", "Victory",    "Appear",      "Broken"};

// Must stay in step with the humanoid motions that place a hit event: the same twenty names do so
// there.
const std::vector<std::string> kHitAnimations = {
    "Working", "Working1", "Working2", "Shot",      "Defend",    "Jump_slash", "Slash",
    "Stab",    "Stab2",    "Attack",   "Attack1",   "Attack2",   "Attack3",    "Attack_Running",
    "Magic",   "Magic2",   "Healing",  "Attack1_1", "Attack1_2", "Slash_combo"};

// Every prefix followed by each tier digit, tier by tier: the order the skin service lists them.
void AddTiers(std::vector<std::string>& skins, const std::vector<std::string>& prefixes) {
  // The tier is the outer loop, so Level and egypt give Level0, egypt0, Level1, egypt1 and so on.
  // A name already in the list keeps its first place and isn't added again.
  for (int tier = 0; tier < 4; ++tier) {
    for (const std::string& prefix : prefixes) {
      const std::string name = prefix + std::to_string(tier);
      if (std::find(skins.begin(), skins.end(), name) == skins.end()) skins.push_back(name);
    }
  }
}

// Ally names come before enemy names, and extra names go last without a duplicate check. One
// prefix on each side gives 1 + 4 + 4 = 9 names; the archer's five and five give 1 + 20 + 20 = 41.
std::vector<std::string> Skins(const std::vector<std::string>& allyPrefixes,
                               const std::vector<std::string>& enemyPrefixes,
                               const std::vector<std::string>& extra = {}) {
  // "Enemy" alone is the enemy look before any tier is chosen.
  std::vector<std::string> skins = {"Enemy"};
  AddTiers(skins, allyPrefixes);
  AddTiers(skins, enemyPrefixes);
  skins.insert(skins.end(), extra.begin(), extra.end());
  return skins;
}

SkeletonSpec Humanoid(std::string name, FigureStyle style, std::vector<std::string> skins) {
  return {std::move(name), SkeletonKind::Humanoid, style, std::move(skins)};
}

}  // namespace

const std::vector<std::string>& Catalogue::ActionAnimationNames() { return kActionNames; }

bool Catalogue::HasHit(const std::string& animation) {
  return std::find(kHitAnimations.begin(), kHitAnimations.end(), animation) != kHitAnimations.end();
}

std::vector<SkeletonSpec> Catalogue::All() {
  const std::vector<std::string> basic = {"Level"};
  const std::vector<std::string> enemyBasic = {"Enemy"};
  const std::vector<std::string> minerAlly = {"Level", "egypt", "ice", "japan", "lama"};
  const std::vector<std::string> minerEnemy = {"Enemy", "Enemy_egypt", "Enemy_ice", "Enemy_japan", "Enemy_lama"};
  const std::vector<std::string> swordAlly = {"Level", "egypt", "ice", "japan", "lama", "viking"};
  const std::vector<std::string> swordEnemy = {"Enemy",       "Enemy_egypt", "Enemy_ice",
                                               "Enemy_japan", "Enemy_lama",  "Enemy_viking"};
  // The last entry repeats an ally prefix, so AddTiers drops those four names and the spear gets 1
  // + 24 + 20 = 45 skins, against 49 for the sword.
  const std::vector<std::string> spearEnemy = {"Enemy",       "Enemy_egypt", "Enemy_ice",
                                               "Enemy_japan", "Enemy_lama",  "viking"};
  const std::vector<std::string> wizardAlly = {"Level", "egypt", "Ice", "lama"};
  const std::vector<std::string> wizardEnemy = {"Enemy", "Enemy_egypt", "Enemy_Ice", "Enemy_lama"};
  const std::vector<std::string> giantAlly = {"Level", "egypt", "Ice", "japan", "viking"};
  const std::vector<std::string> giantEnemy = {"Enemy", "Enemy_egypt", "Enemy_Ice", "Enemy_japan", "Enemy_viking"};

  // Fields not named keep the defaults of FigureStyle, so the sword figure wears a helmet and has
  // size, bulk and tempo 1.
  const FigureStyle miner{.weapon = Weapon::Pickaxe, .headgear = Headgear::Helmet, .size = 0.9F};
  const FigureStyle sword{.weapon = Weapon::Sword};
  const FigureStyle archer{.weapon = Weapon::Bow, .headgear = Headgear::Hood};
  const FigureStyle spear{.weapon = Weapon::Spear, .shield = true};
  const FigureStyle wizard{.weapon = Weapon::Staff, .headgear = Headgear::WizardHat};
  const FigureStyle giant{.weapon = Weapon::Club, .size = 1.7F, .bulk = 1.8F, .tempo = 1.3F};
  const FigureStyle healer{.weapon = Weapon::HealerStaff, .headgear = Headgear::Hood};
  const FigureStyle minion{.weapon = Weapon::Dagger, .size = 0.65F, .tempo = 0.8F};
  const FigureStyle boss{
      .weapon = Weapon::Axe, .headgear = Headgear::Crown, .size = 2.0F, .bulk = 2.0F, .tempo = 1.35F};
  const FigureStyle legend{.weapon = Weapon::Spear, .headgear = Headgear::Plume, .size = 1.15F, .shield = true};
  const FigureStyle tower{.weapon = Weapon::Bow, .headgear = Headgear::Hood, .onTower = true};
  // Works on its own copy, so the plain and the viking skeleton can share one base style.
  const auto asViking = [](FigureStyle style) {
    style.viking = true;
    return style;
  };

  std::vector<SkeletonSpec> all = {
      Humanoid("Miner", miner, Skins(minerAlly, minerEnemy)),
      Humanoid("Sword", sword, Skins(swordAlly, swordEnemy)),
      Humanoid("Archer", archer, Skins(minerAlly, minerEnemy)),
      Humanoid("Spear", spear, Skins(swordAlly, spearEnemy)),
      Humanoid("Wizard", wizard, Skins(wizardAlly, wizardEnemy)),
      Humanoid("Giant", giant, Skins(giantAlly, giantEnemy)),
      Humanoid("Healer", healer, Skins(basic, enemyBasic)),
      Humanoid("Minion", minion, Skins(basic, enemyBasic)),
      Humanoid("Boss", boss, Skins(basic, enemyBasic)),
      Humanoid("SpearLegend", legend, Skins(basic, enemyBasic, {"Legend"})),
      Humanoid("ArcherTower", tower, Skins(basic, enemyBasic)),
      // The alternative data of the "viking" skins; the basic tiers stay wearable on it.
      Humanoid("Sword_viking", asViking(sword), Skins({"Level", "viking"}, {"Enemy", "Enemy_viking"})),
      Humanoid("Spear_viking", asViking(spear), Skins({"Level", "viking"}, {"Enemy"})),
      Humanoid("Giant_viking", asViking(giant), Skins({"Level", "viking"}, {"Enemy", "Enemy_viking"})),
  };
  // Listed by hand, because the statue names run from 1 to 5 between the levels and don't fit the
  // prefix and tier pattern.
  std::vector<std::string> statueSkins = {"Level0",  "Level1",  "statue1", "statue2", "Level2",
                                          "statue3", "statue4", "statue5", "Level3"};
  statueSkins.insert(statueSkins.end(), {"Enemy", "Enemy0", "Enemy1", "Enemy2", "Enemy3"});
  all.push_back({"Statue", SkeletonKind::Statue, {}, statueSkins});
  all.push_back({"Catapult", SkeletonKind::Catapult, {}, Skins(basic, enemyBasic)});
  // Has no skin names at all; like the other kinds that aren't humanoid, it leaves the style at
  // its defaults.
  all.push_back({"Mine", SkeletonKind::Mine, {}, {}});
  all.push_back({"MagicEffect", SkeletonKind::MagicEffect, {}, {"Enemy"}});
  all.push_back({"HealingEffect", SkeletonKind::HealingEffect, {}, {"Enemy"}});
  return all;
}

}  // namespace skelgen
