// The death trigger of a boss. The Enemy's boss falls like a statue: the player's army poses and
// the level is won when its ghost has fallen. Any other boss (the allied ones a defeat bonus buys)
// leaves an ordinary falling ghost, so its death neither ends nor freezes the battle.
#pragma once

#include "Engine/Components/GhostDropper.h"

namespace Engine::Components {

class BossDropper final : public stage::ComponentOf<BossDropper, GhostDropper> {
 public:
  static constexpr const char* kTypeName = "BossDropper";

  void Trigger() override;
};

}  // namespace Engine::Components
