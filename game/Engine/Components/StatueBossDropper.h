// The death trigger of the Enemy statue in a boss level: the statue falls, then the Enemy army
// attacks and the boss comes; the boss's death blocks the input and its own dropper wins the level.
#pragma once

#include "Engine/Components/GhostDropper.h"

namespace Engine::Components {

class StatueBossDropper final : public stage::ComponentOf<StatueBossDropper, GhostDropper> {
 public:
  static constexpr const char* kTypeName = "StatueBossDropper";

  // When no boss can be made, the level is won at the fall's end instead.
  void Trigger() override;
};

}  // namespace Engine::Components
