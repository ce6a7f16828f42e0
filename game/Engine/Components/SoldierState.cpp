/*
 * Supplies the text names of the soldier states from one shared table.
 */
#include "Engine/Components/SoldierState.h"

namespace Engine::Components {

const stage::EnumNames<SoldierState>& SoldierStateNames() {
  // Built on the first call and kept until the program exits, so callers may hold the reference.
  static const stage::EnumNames<SoldierState> names{
      {SoldierState::Idle, "Idle"},       {SoldierState::Retreat, "Retreat"}, {SoldierState::Defense, "Defense"},
      {SoldierState::Attack, "Attack"},   {SoldierState::Prepair, "Prepair"}, {SoldierState::Fight, "Fight"},
      {SoldierState::Beaten, "Beaten"},
  };
  return names;
}

}  // namespace Engine::Components
