// A death trigger: acts in the world's destruction pass, before its entity is unregistered and
// destroyed or pooled. Concrete triggers derive through `stage::ComponentOf<Name, KillTrigger>`.
#pragma once

#include "Engine/Components/EntityComponent.h"

namespace Engine::Components {

class KillTrigger : public EntityComponent {
 public:
  virtual void Trigger() = 0;

 protected:
  KillTrigger() = default;
  KillTrigger(const KillTrigger&) = default;
};

}  // namespace Engine::Components
