#include "Engine/Components/PointComponent.h"

#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/Health.h"
#include "stage/core/Object.h"

namespace Engine::Components {

void PointComponent::OnCreate() { faction_ = GetObject().GetComponent<FactionComponent>(); }

Entities::FactionType PointComponent::GetFactionType() const {
  return faction_ != nullptr ? faction_->Faction() : Entities::FactionType::Unknown;
}

int PointComponent::GetPoint() const {
  const Health* health = GetObject().GetComponent<Health>();
  return health != nullptr ? static_cast<int>(health->GetCurrentHealth()) : 0;
}

}  // namespace Engine::Components
