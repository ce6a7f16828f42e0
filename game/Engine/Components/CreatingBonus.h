// The battle screen's bonus-training widget. The level view only asks whether the screen has one:
// with it, the troops bought in the defeat dialog join the battle at its start
// (Strategy::BonusTroops::CreateStartingTroops); without it they wait for a battle that has one.
#pragma once

#include "stage/core/Component.h"

namespace Engine::Components {

class CreatingBonus final : public stage::ComponentOf<CreatingBonus> {
 public:
  static constexpr const char* kTypeName = "CreatingBonus";
};

}  // namespace Engine::Components
