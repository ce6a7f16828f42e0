// What a body's contact handler receives: one side of a contact that began or ended.
#pragma once

#include <box2d/b2_math.h>

#include "stage/physics/ColliderRef.h"

namespace stage {

class Collider;

enum class ContactKind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };

[[nodiscard]] constexpr bool IsEnter(ContactKind kind) {
  return kind == ContactKind::TriggerEnter || kind == ContactKind::CollisionEnter;
}

struct ContactEvent {
  ContactKind kind = ContactKind::TriggerEnter;
  // The receiving body's own collider; alive for the whole call.
  Collider* own = nullptr;
  // The other side may already be gone (an exit caused by destroying it): check before use.
  ColliderRef other;
  // The first contact point, for CollisionEnter only.
  b2Vec2 point{0.0F, 0.0F};
};

}  // namespace stage
