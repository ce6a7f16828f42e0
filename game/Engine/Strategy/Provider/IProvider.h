// Makes the battle's units and effects from their templates and stat records.
#pragma once

#include "Engine/Entities/FactionType.h"

namespace Engine::Entities {
class Entity;
}
namespace Engine::Manager {
class IEntityManager;
}

namespace Engine::Strategy::Provider {

class IEntityCreator;

class IProvider {
 public:
  virtual ~IProvider() = default;

  // A new unit or object of the side, or null when there is nothing to make it from. The caller
  // adds it to the world.
  virtual Entities::Entity* CreateInstance(Manager::IEntityManager* manager, Entities::FactionType factionType,
                                           const IEntityCreator* entityCreator) = 0;
  // Whether CreateInstance can make anything at all (a provider without its template cannot).
  [[nodiscard]] virtual bool CanCreate() const { return true; }
  // Writes the side and the stat record into an entity that exists already (the statues).
  virtual void SetDefaultConfig(Entities::FactionType factionType, Entities::Entity& entity,
                                const IEntityCreator* entityCreator) = 0;
};

}  // namespace Engine::Strategy::Provider
