/*
 * Maps create button numbers to unit kinds through a table whose order is the mapping: button 1
 * reads index 0, button 7 index 6.
 */
#include "Engine/Strategy/Provider/EntityCreator.h"

#include <array>

namespace Engine::Strategy::Provider {

Entities::EntityType EntityCreator::ConvertToEntityType(std::int32_t button) {
  using Entities::EntityType;
  constexpr std::array kButtons{EntityType::Miner,  EntityType::Sword, EntityType::Archer,  EntityType::Spear,
                                EntityType::Wizard, EntityType::Giant, EntityType::Catapult};
  // Tested before the subtraction and cast, so 0 or a negative number cannot become a huge index.
  if (button < 1 || button > static_cast<std::int32_t>(kButtons.size())) return EntityType::Unknown;
  return kButtons[static_cast<std::size_t>(button - 1)];
}

}  // namespace Engine::Strategy::Provider
