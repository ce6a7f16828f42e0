/*
 * Lets a component reach its entity and, through that, the battle world; without an entity the
 * queries answer false or null and the actions do nothing.
 */
#include "Engine/Components/EntityComponent.h"

#include "Engine/Entities/Entity.h"
#include "stage/core/Object.h"

namespace Engine::Components {

Entities::Entity* EntityComponent::Entity() const {
  // A flag of its own, as null is a valid result: an entity added after the first call is not
  // found.
  if (!cached_) {
    cachedEntity_ = GetObject().GetComponent<Entities::Entity>();
    cached_ = true;
  }
  return cachedEntity_;
}

bool EntityComponent::IsAlive() const {
  const Entities::Entity* entity = Entity();
  return entity != nullptr && entity->IsAlive();
}

Manager::IEntityManager* EntityComponent::EntityManager() const {
  const Entities::Entity* entity = Entity();
  return entity != nullptr ? entity->EntityManager() : nullptr;
}

bool EntityComponent::KillMe() {
  Entities::Entity* entity = Entity();
  return entity != nullptr && entity->KillMe();
}

void EntityComponent::Resurrect() {
  if (Entities::Entity* entity = Entity()) entity->Resurrect();
}

}  // namespace Engine::Components
