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
  const Health* health = GetObject().GetComponent<Health>();
  const Shootable* shootable = GetObject().GetComponent<Shootable>();
  const int healthPoints = health != nullptr ? static_cast<int>(health->GetCurrentHealth()) : 0;
  const int blowPoints =
      shootable != nullptr && !shootable->Amount.empty()
          ? static_cast<int>((shootable->Amount.back() + shootable->SkillDamage) * shootable->BoostDamage)
          : 0;
  return healthPoints + blowPoints;
}

}  // namespace Engine::Components
