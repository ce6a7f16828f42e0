/*
 * Builds one ghost template for each entry of the unit looks table and looks a ghost up again by
 * its kind. Registration and lookup share one path function, so the two cannot disagree on a name.
 */
#include "Content/Battle/GhostTemplates.h"

#include "Content/Battle/EntityParts.h"
#include "Content/Battle/UnitLooks.h"
#include "Engine/Entities/Ghost.h"
#include "stage/core/Object.h"
#include "stage/core/Templates.h"

namespace Content {

std::string GhostTemplatePath(Engine::Entities::EntityType kind) {
  return "Prefabs/Ghost/" + Engine::Entities::EntityTypeNames().Name(kind);
}

const Engine::Entities::Ghost* GhostTemplate(Engine::Entities::EntityType kind) {
  const stage::Object* ghost = stage::Templates::Load(GhostTemplatePath(kind));
  return ghost != nullptr ? ghost->GetComponent<Engine::Entities::Ghost>() : nullptr;
}

void RegisterGhostTemplates() {
  for (const UnitLook& look : UnitLooks()) {
    // The look is captured by copy, so the builder does not depend on the loop variable still
    // existing.
    stage::Templates::Register(GhostTemplatePath(look.kind), [look](stage::Object& root) {
      // The animation component comes first: the ghost finds it when it is created.
      AddSkeleton(root, look.skeleton, look.viking);
      root.AddComponent<Engine::Entities::Ghost>();
    });
  }
}

}  // namespace Content
