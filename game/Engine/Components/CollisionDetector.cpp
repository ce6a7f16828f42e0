/*
 * Turns the physics contacts of its entity into callbacks that name both entities. Owners register
 * up to four callbacks through the chained setters, each replacing the one before. OnContact2D
 * picks one by contact kind, drops the contact unless both entities are alive, and passes a point
 * to enter callbacks only.
 */
#include "Engine/Components/CollisionDetector.h"

#include <utility>

#include "Engine/Entities/Entity.h"
#include "Engine/Utils/PhysicsUtils.h"

namespace Engine::Components {

CollisionDetector& CollisionDetector::SetTriggerEntered(EnterCallback callback) {
  triggerEntered_ = std::move(callback);
  return *this;
}

CollisionDetector& CollisionDetector::SetTriggerExited(ExitCallback callback) {
  triggerExited_ = std::move(callback);
  return *this;
}

CollisionDetector& CollisionDetector::SetCollisionEntered(EnterCallback callback) {
  collisionEntered_ = std::move(callback);
  return *this;
}

CollisionDetector& CollisionDetector::SetCollisionExited(ExitCallback callback) {
  collisionExited_ = std::move(callback);
  return *this;
}

void CollisionDetector::OnCreate() {
  if (const Entities::Entity* entity = Entity()) myCollider_ = Utils::PhysicsUtils::GetCollider(*entity);
}

void CollisionDetector::OnContact2D(const stage::Contact2D& contact) {
  const bool enter = stage::IsEnter(contact.kind);
  const bool trigger = contact.kind == stage::ContactKind::TriggerEnter || contact.kind == stage::ContactKind::TriggerExit;
  // Copies: a callback may unregister an entity, which clears these slots while one runs.
  const EnterCallback onEnter = trigger ? triggerEntered_ : collisionEntered_;
  const ExitCallback onExit = trigger ? triggerExited_ : collisionExited_;
  // Tested before the entity lookups, so contacts nobody listens to end here.
  if (enter ? !onEnter : !onExit) return;
  Entities::Entity* me = Entity();
  if (me == nullptr || !me->IsAlive()) return;
  const stage::Collider2D* otherCollider = contact.other.Get();
  Entities::Entity* other = otherCollider != nullptr ? Utils::PhysicsUtils::GetEntity(*otherCollider) : nullptr;
  // Exits are filtered as well: no exit callback runs for an entity that has already died, so
  // listeners can't count on one for every enter.
  if (other == nullptr || !other->IsAlive()) return;
  if (!enter) {
    onExit(*me, *other);
    return;
  }
  b2Vec2 point = contact.point;
  // For triggers the centre of the own collider stands in for the contact point, which is kept
  // only when no collider was cached.
  if (trigger) {
    if (const stage::Collider2D* mine = myCollider_.Get()) point = mine->BoundsCenter();
  }
  onEnter(*me, *other, {point.x, point.y});
}

}  // namespace Engine::Components
