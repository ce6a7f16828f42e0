// The death triggers that leave a ghost of their entity: the ghost template, and the making of a
// ghost under the dying entity's parent.
#pragma once

#include "Engine/Components/KillTrigger.h"

namespace Engine::Entities {
class Ghost;
}

namespace Engine::Components {

class GhostDropper : public KillTrigger {
 public:
  // Set on the entity's template; the template outlives every battle.
  void SetPrefab(const Entities::Ghost* prefab) { prefab_ = prefab; }

 protected:
  GhostDropper() = default;
  GhostDropper(const GhostDropper&) = default;

  // A copy of the template beside the dying entity, looking like it; null without a template.
  Entities::Ghost* MakeGhost(bool victory);

 private:
  const Entities::Ghost* prefab_ = nullptr;
};

}  // namespace Engine::Components
