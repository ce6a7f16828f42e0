#include "Engine/Components/PointComponent.h"

#include "Engine/Components/FactionComponent.h"
#include "stage/core/Object.h"

namespace Engine::Components {

void PointComponent::OnCreate() { faction_ = GetObject().GetComponent<FactionComponent>(); }

Entities::FactionType PointComponent::GetFactionType() const {
  return faction_ != nullptr ? faction_->Faction() : Entities::FactionType::Unknown;
}

}  // namespace Engine::Components
