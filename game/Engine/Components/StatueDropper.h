// The death trigger of a statue: the controls go, the other side poses, and the battle is decided
// when the statue's ghost has fallen (won when it was the Enemy's).
#pragma once

#include "Engine/Components/GhostDropper.h"

namespace Engine::Components {

class StatueDropper final : public stage::ComponentOf<StatueDropper, GhostDropper> {
 public:
  static constexpr const char* kTypeName = "StatueDropper";

  void Trigger() override;
};

}  // namespace Engine::Components
