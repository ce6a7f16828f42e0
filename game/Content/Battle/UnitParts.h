// The parts every unit template shares, in the order the components expect to find each other:
// the body with its look and contacts, the health with its bar, and the death triggers.
#pragma once

#include <string>

#include "Engine/Entities/EntityType.h"
#include "stage/core/Vector.h"

namespace stage {
class Object;
}

namespace Content {

// Where the template service finds the unit template of the kind ("Prefabs/Entities/Miner").
[[nodiscard]] std::string UnitTemplatePath(Engine::Entities::EntityType kind);

// A trigger box of `size` standing on the root, the contact relay, and the kind's skeleton on a
// "Body" child that movement flips to face.
void AddUnitBody(stage::Object& root, Engine::Entities::EntityType kind, stage::Vector2 size);
// Health, the receiver of blows, and the bar `barHeightY` above the feet.
void AddUnitHealth(stage::Object& root, float barHeightY);
// The army's soldier count, then the ghost of the kind: the ghost is made first when it dies.
void AddDeathTriggers(stage::Object& root, Engine::Entities::EntityType kind);

}  // namespace Content
