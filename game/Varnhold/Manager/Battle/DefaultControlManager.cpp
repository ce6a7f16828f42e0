/*
 * Keeps booster effects in a two-level map, by unit kind and then by booster. Enabling writes a
 * whole record, while disabling only clears its flag. Both queries go through Find, which adds
 * nothing to the map, so asking about an unknown pair leaves no record behind.
 */
#include "Varnhold/Manager/Battle/DefaultControlManager.h"

namespace Varnhold::Manager {

using Engine::Entities::EntityType;
using Engine::Strategy::IDBooster;

void DefaultControlManager::EnableBooster(EntityType entityType, IDBooster idBooster, std::int32_t amount) {
  boosterState_[entityType][idBooster] = BoosterEffect{amount, true};
}

void DefaultControlManager::DisableBooster(EntityType entityType, IDBooster idBooster) {
  const auto kind = boosterState_.find(entityType);
  if (kind == boosterState_.end()) return;
  const auto effect = kind->second.find(idBooster);
  // Only the flag changes: after enabling with 5 and disabling, IsBoosterEnable answers false and
  // GetBoosterAmount still 5.
  if (effect != kind->second.end()) effect->second.Enable = false;
}

bool DefaultControlManager::IsBoosterEnable(EntityType entityType, IDBooster idBooster) const {
  const BoosterEffect* effect = Find(entityType, idBooster);
  return effect != nullptr && effect->Enable;
}

std::int32_t DefaultControlManager::GetBoosterAmount(EntityType entityType, IDBooster idBooster) const {
  const BoosterEffect* effect = Find(entityType, idBooster);
  return effect != nullptr ? effect->Amount : 0;
}

const DefaultControlManager::BoosterEffect* DefaultControlManager::Find(EntityType entityType,
                                                                        IDBooster idBooster) const {
  // Uses find rather than indexing, which would insert a record and is not possible in a const
  // method.
  const auto kind = boosterState_.find(entityType);
  if (kind == boosterState_.end()) return nullptr;
  const auto effect = kind->second.find(idBooster);
  return effect != kind->second.end() ? &effect->second : nullptr;
}

}  // namespace Varnhold::Manager
