// The base of every battle component: it finds the entity of its object once and reaches the
// battle world through it. Concrete components derive through
// `stage::ComponentOf<Name, EntityComponent>`.
#pragma once

#include "Engine/Entities/IndexTree.h"
#include "stage/core/Component.h"

namespace Engine::Entities {
class Entity;
}
namespace Engine::Manager {
class IEntityManager;
}

namespace Engine::Components {

class EntityComponent : public stage::Component {
 public:
  // Slot 0: the component's place in the world's cached list of its class; -1 while not listed.
  using IndexTree = Entities::IndexSlots<3>;

  // The entity of the same object, looked up on first use and kept (also when there is none).
  [[nodiscard]] Entities::Entity* Entity() const;
  [[nodiscard]] bool IsAlive() const;
  // Null while the entity is in no world.
  [[nodiscard]] Manager::IEntityManager* EntityManager() const;
  bool KillMe();
  void Resurrect();

  [[nodiscard]] IndexTree& Index() { return index_; }
  [[nodiscard]] const IndexTree& Index() const { return index_; }

 protected:
  EntityComponent() = default;
  // A copy looks its own entity up and is listed nowhere.
  EntityComponent(const EntityComponent& other) : Component(other) {}

 private:
  mutable bool cached_ = false;
  // The entity lives on the same object, so it lives as long as this component.
  mutable Entities::Entity* cachedEntity_ = nullptr;
  IndexTree index_;
};

}  // namespace Engine::Components
