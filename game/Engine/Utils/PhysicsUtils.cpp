/*
 * Maps between colliders and entities through the rigid body they share, switches off contacts
 * within the unit layer, and solves the launch velocity of a throw.
 */
#include "Engine/Utils/PhysicsUtils.h"

#include <cmath>

#include "Engine/Entities/Entity.h"
#include "stage/core/Object.h"
#include "stage/physics/Collider2D.h"
#include "stage/physics/PhysicsScene.h"
#include "stage/physics/Rigidbody2D.h"

namespace Engine::Utils {

Entities::Entity* PhysicsUtils::GetEntity(const stage::Collider2D& collider) {
  const stage::Rigidbody2D* body = collider.AttachedRigidbody();
  return body != nullptr ? body->GetObject().GetComponent<Entities::Entity>() : nullptr;
}

stage::Collider2D* PhysicsUtils::GetCollider(const Entities::Entity& entity) {
  const stage::Object& object = entity.GetObject();
  if (auto* own = object.GetComponent<stage::Collider2D>()) return own;
  const auto* body = object.GetComponent<stage::Rigidbody2D>();
  if (body == nullptr) return nullptr;
  for (stage::Collider2D* collider : object.GetComponentsInChildren<stage::Collider2D>(true)) {
    // A child may carry a rigid body of its own; its colliders belong to that body and are passed
    // over.
    if (collider->AttachedRigidbody() == body) return collider;
  }
  return nullptr;
}

void PhysicsUtils::KeepUnitsApart(stage::PhysicsScene& physics) {
  physics.SetLayerCollision(kUnitLayer, kUnitLayer, false);
}

stage::Vector2 PhysicsUtils::CalculateVelocity(stage::Vector2 from, stage::Vector2 to, float seconds,
                                               stage::Vector2 gravity) {
  // Written as a negation so that NaN is rejected along with zero and negative times.
  if (!(seconds > 0.0F)) return {};
  // The extra upward speed cancels the fall, taking gravity as downward whatever its sign. For a
  // level throw of 4 units in 2 s under gravity 10, the result is (2, 10).
  return {(to.x - from.x) / seconds, (to.y - from.y) / seconds + 0.5F * std::fabs(gravity.y) * seconds};
}

}  // namespace Engine::Utils
