// The death trigger of ordinary units and towers: a ghost that falls, or poses when the entity
// died for a victory.
#pragma once

#include "Engine/Components/GhostDropper.h"

namespace Engine::Components {

class Dropper final : public stage::ComponentOf<Dropper, GhostDropper> {
 public:
  static constexpr const char* kTypeName = "Dropper";

  void SetVictory(bool victory) { victory_ = victory; }
  void Trigger() override { MakeGhost(victory_); }

 private:
  bool victory_ = false;
};

}  // namespace Engine::Components
