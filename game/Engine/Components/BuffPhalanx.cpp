/*
 * Grants the talent's bonus to the spearman's Shootable when the count passes the threshold; a
 * lower count later takes nothing back.
 */
#include "Engine/Components/BuffPhalanx.h"

#include <string>

#include "Engine/Components/Shootable.h"
#include "stage/core/Object.h"

namespace Engine::Components {

void BuffPhalanx::SetCount(std::int32_t count) {
  m_Count = count;
  if (count <= threshold_) return;
  Entities::Entity* spear = spear_.Get();
  auto* shootable = spear != nullptr ? spear->GetObject().GetComponent<Shootable>() : nullptr;
  if (shootable == nullptr) return;
  const std::string key(key_);
  // The key marks the bonus as given, so repeated counts don't write it again.
  if (shootable->DefenseStats.contains(key)) return;
  shootable->DefenseStats[key] = kDefenseBonus;
  shootable->DamageStats[key] = kDamageBonus;
}

}  // namespace Engine::Components
