// The skeleton each battle object kind plays, and whether its skins include the viking ones that
// switch to the separate viking skeleton.
#pragma once

#include <span>
#include <string>

#include "Engine/Entities/EntityType.h"

namespace Content {

struct UnitLook {
  Engine::Entities::EntityType kind;
  // The generated skeleton's name: "Skeletons/<skeleton>".
  const char* skeleton;
  bool viking;
};

// Every kind that plays a skeleton in battle: the trainable units, the summoned and booster units,
// the statue, the archer tower and the catapult.
[[nodiscard]] std::span<const UnitLook> UnitLooks();
// The look of the kind; null for a kind that plays no skeleton (mines, markers).
[[nodiscard]] const UnitLook* FindUnitLook(Engine::Entities::EntityType kind);

}  // namespace Content
