// The units that march in the army's line: every soldier kind with its class, its dealer, its
// tree and its look; the giant's and boss's blows with their dust.
#pragma once

namespace Content {

inline constexpr const char* kSoldierScript = "behavior/Soldier";
inline constexpr const char* kRangedScript = "behavior/Ranged";
inline constexpr const char* kHealerScript = "behavior/Healer";
inline constexpr const char* kBossScript = "behavior/Boss";

// Registers "Prefabs/Entities/<kind>" of Sword, Archer, Spear, Wizard, Giant, Minion, Boss,
// Healer and SpearLegend; calling it again replaces them.
void RegisterFighterTemplates();

}  // namespace Content
