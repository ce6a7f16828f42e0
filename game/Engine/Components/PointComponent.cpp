/*
 * Scores a unit from the Health and Shootable components beside it, and reads its side from the
 * FactionComponent cached at creation.
 */
#include "Engine/Components/PointComponent.h"

#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/Health.h"
#include "Engine/Components/Shootable.h"
#include "stage/core/Object.h"

namespace Engine::Components {

void PointComponent::OnCreate() { faction_ = GetObject().GetComponent<FactionComponent>(); }

Entities::FactionType PointComponent::GetFactionType() const {
  return faction_ != nullptr ? faction_->Faction() : Entities::FactionType::Unknown;
}

int PointComponent::GetPoint() const {
  // Looked up on first need; a miss stays null, so the next call searches again and finds a
  // component added later.
  if (health_ == nullptr) health_ = GetObject().GetComponent<Health>();
  if (shootable_ == nullptr) shootable_ = GetObject().GetComponent<Shootable>();
  const Health* health = health_;
  const Shootable* shootable = shootable_;
  const int healthPoints = health != nullptr ? static_cast<int>(health->GetCurrentHealth()) : 0;
  // The last entry of Amount is the top of the range: {10, 14} with SkillDamage 2 and BoostDamage
  // 1.5 gives (14 + 2) * 1.5 = 24.
  const int blowPoints =
      shootable != nullptr && !shootable->Amount.empty()
          ? static_cast<int>((shootable->Amount.back() + shootable->SkillDamage) * shootable->BoostDamage)
          : 0;
  return healthPoints + blowPoints;
}

}  // namespace Engine::Components
