// The battlefield templates: the level view on the root with both statues, the mines of each side,
// the bases and rear areas, the spawn, formation and tower anchors, the training template, the
// computer opponent, the booster control and the ambush spot. One template per battle mode.
#pragma once

#include <optional>

#include "Engine/Manager/LevelMode.h"

namespace stage {
class Object;
}

namespace Varnhold::Manager {
class PrefabManager;
}

namespace Content {

inline constexpr const char* kLevelNormalTemplate = "Prefabs/Level/LevelNormal";
inline constexpr const char* kLevelDefenseTemplate = "Prefabs/Level/LevelDefense";
inline constexpr const char* kLevelBossTemplate = "Prefabs/Level/LevelBoss";
inline constexpr const char* kLevelTutorialTemplate = "Prefabs/Level/LevelTutorial";
inline constexpr const char* kLevelPvpTemplate = "Prefabs/Level/LevelPvp";
// The training object the level view copies per side and unit kind.
inline constexpr const char* kCreatorTemplate = "Prefabs/Level/Creator";
// A statue's fall as content draws it; without one the statue falls as a plain ghost.
inline constexpr const char* kStatueGhostTemplate = "Prefabs/Ghost/Statue";
inline constexpr const char* kPlainStatueGhostTemplate = "Prefabs/Level/StatueGhost";

struct BattlefieldDef {
  // World units from the player's statue to the enemy's.
  float length = 48.0F;
  int mines = 4;
  int maxSoldier = 30;
  // The computer opponent of that mode; none in an online battle.
  std::optional<Engine::Manager::LevelMode> opponent = Engine::Manager::LevelMode::Dual;
  // The enemy statue brings the boss when it falls (boss levels).
  bool bossStatue = false;
  // The first battle's scripted view in place of the plain one.
  bool tutorial = false;
  // The online view, the statues' online links and their name labels.
  bool online = false;
};

// Fills `root` with a battlefield of that shape.
void BuildBattlefield(stage::Object& root, const BattlefieldDef& def);
// Registers the five battlefields, the training template and the plain statue ghost with
// stage::Templates (and the opponent's templates they use); calling it again replaces them.
void RegisterBattlefieldTemplates();
// Points the template service's battlefield fields at the registered battlefields, as the launch
// scene's data does; a battlefield not registered stays empty.
void AssignBattlefieldTemplates(Varnhold::Manager::PrefabManager& prefabs);
// The battlefield of a campaign mode.
[[nodiscard]] const char* BattlefieldTemplate(Engine::Manager::LevelMode mode);

}  // namespace Content
