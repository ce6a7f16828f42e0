/*
 * Picks random points in a rectangle centred on the object's world position, with the sides scaled
 * by its local scale.
 */
#include "Engine/Components/AmbushSpot.h"

#include "stage/base/Random.h"
#include "stage/core/Object.h"

namespace Engine::Components {

stage::Vector3 AmbushSpot::ScaledSize() const {
  const stage::Vector3& scale = GetTransform().LocalScale();
  return {m_Size.x * scale.x, m_Size.y * scale.y, m_Size.z * scale.z};
}

stage::Vector3 AmbushSpot::GetRandomPoint() const {
  const stage::Vector3 size = ScaledSize();
  const stage::Vector3 position = GetTransform().Position();
  stage::Random& random = stage::Random::Shared();
  // Half the side each way: a scaled width of 4 at x = 10 gives 8 to 12.
  const float dx = random.Range(-size.x * 0.5F, size.x * 0.5F);
  const float dy = random.Range(-size.y * 0.5F, size.y * 0.5F);
  return {position.x + dx, position.y + dy, position.z};
}

}  // namespace Engine::Components
