// The ghosts the death triggers leave: one template per unit kind, the statue's and the boss's
// included, each a Ghost playing the skeleton of its kind.
#pragma once

#include <string>

#include "Engine/Entities/EntityType.h"

namespace Engine::Entities {
class Ghost;
}

namespace Content {

// "Prefabs/Ghost/<kind>".
[[nodiscard]] std::string GhostTemplatePath(Engine::Entities::EntityType kind);
// The ghost template of the kind, for a dropper's prefab; null (logged) for a kind without one.
[[nodiscard]] const Engine::Entities::Ghost* GhostTemplate(Engine::Entities::EntityType kind);

// Registers the ghost of every kind that fights or falls; calling it again replaces them.
void RegisterGhostTemplates();

}  // namespace Content
