// The computer opponent's objects on the battlefield, one template per opponent class, each with
// the behaviour tree that drives it.
#pragma once

#include "Engine/Manager/LevelMode.h"

namespace stage {
class Object;
}

namespace Content {

inline constexpr const char* kEnemyControlDualTemplate = "Prefabs/Battle/EnemyControlDual";
inline constexpr const char* kEnemyControlDefenseTemplate = "Prefabs/Battle/EnemyControlDefense";

// Registers the templates above with stage::Templates; calling it again replaces them.
void RegisterEnemyControlTemplates();
// The opponent a battlefield of that mode carries. A boss level fields an army trained by its
// record as a duel does, so it carries the duel opponent; the boss itself comes from the level.
[[nodiscard]] const char* EnemyControlTemplate(Engine::Manager::LevelMode mode);
// Fills `root` with the opponent of that mode, as its template has it (battlefields carry one).
void BuildEnemyControl(stage::Object& root, Engine::Manager::LevelMode mode);

}  // namespace Content
