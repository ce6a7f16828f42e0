#include "Engine/Components/FactionComponent.h"

#include "Engine/Entities/Entity.h"
#include "Engine/Manager/IEntityManager.h"
#include "stage/core/Transform.h"

namespace Engine::Components {

bool FactionComponent::IsBehindTheBase() const {
  const Entities::Entity* entity = Entity();
  return entity != nullptr && entity->IsBehindBase();
}

bool FactionComponent::IsInBaseArea() const {
  const Manager::IEntityManager* world = EntityManager();
  const stage::Transform* centre = world != nullptr ? world->CenterPoint() : nullptr;
  if (centre == nullptr) return false;
  const float line = centre->LocalPosition().x + kBaseAreaReach;
  const float x = GetTransform().LocalPosition().x;
  if (faction_ == Entities::FactionType::Ally) return x < line;
  if (faction_ == Entities::FactionType::Enemy) return x >= line;
  return false;
}

}  // namespace Engine::Components
