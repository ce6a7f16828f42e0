// Every template a battle instantiates by path: backgrounds, units, statues, mines, ghosts, shots,
// floating texts, the opponent and the ambush speaker; and the unit list of the template service.
#pragma once

#include <vector>

#include "Varnhold/Manager/Scenes/PrefabManager.h"

namespace Content {

// Registers every battle template family; calling it again replaces them.
void RegisterBattleTemplates();

// The unit templates by kind, as the template service's scene data lists them: every kind of
// PrefabManager::entityPath whose template is registered.
[[nodiscard]] std::vector<Varnhold::Manager::EntitySerializableClass> EntityTemplates();

}  // namespace Content
