// Physics look-ups between colliders and entities, and the launch velocity of a thrown body.
#pragma once

#include "stage/core/Vector.h"

namespace stage {
class Collider2D;
class PhysicsScene;
}
namespace Engine::Entities {
class Entity;
}

namespace Engine::Utils {

class PhysicsUtils final {
 public:
  // The layer of the units' own colliders. They are triggers, and no listener acts on one unit
  // touching another (only on markers, mines and projectiles), so a battle's world makes no such
  // contacts: crowded armies would otherwise test every overlapping pair on every step.
  static constexpr int kUnitLayer = 1;
  static void KeepUnitsApart(stage::PhysicsScene& physics);
  // The entity on the object of the collider's rigid body; null without a body or an entity.
  [[nodiscard]] static Entities::Entity* GetEntity(const stage::Collider2D& collider);
  // A collider of the entity's own object, else the first collider attached to its rigid body.
  [[nodiscard]] static stage::Collider2D* GetCollider(const Entities::Entity& entity);
  // The velocity that carries a body from `from` to `to` in `seconds` under `gravity`; zero for a
  // time that is not positive.
  [[nodiscard]] static stage::Vector2 CalculateVelocity(stage::Vector2 from, stage::Vector2 to, float seconds,
                                                        stage::Vector2 gravity);
};

}  // namespace Engine::Utils
