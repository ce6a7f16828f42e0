/*
 * Makes a ghost by instantiating the template under the entity's parent, passing it the victory
 * flag and then having it clone the dying entity.
 */
#include "Engine/Components/GhostDropper.h"

#include "Engine/Entities/Ghost.h"
#include "stage/core/Object.h"

namespace Engine::Components {

Entities::Ghost* GhostDropper::MakeGhost(bool victory) {
  Entities::Entity* origin = Entity();
  if (prefab_ == nullptr || origin == nullptr) return nullptr;
  Entities::Ghost& ghost = stage::Object::Instantiate(*prefab_, GetObject().Parent());
  ghost.SetVictory(victory);
  ghost.CloneFromOrigin(*origin);
  return &ghost;
}

}  // namespace Engine::Components
