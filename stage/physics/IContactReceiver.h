// Components that want the contacts of their object's rigid body (or static collider): trigger
// and collision enters and exits, each with the object's own collider and the other one.
#pragma once

#include <box2d/b2_math.h>

#include "stage/core/Handle.h"
#include "stage/physics/ContactEvent.h"

namespace stage {

class Collider2D;

struct Contact2D {
  ContactKind kind = ContactKind::TriggerEnter;
  Collider2D* own = nullptr;
  // Empty when the other collider is gone or was not made by a component.
  Handle<Collider2D> other;
  // CollisionEnter: the first contact point; TriggerEnter: the centre of own's bounds.
  b2Vec2 point{0.0F, 0.0F};
};

class IContactReceiver {
 public:
  virtual ~IContactReceiver() = default;
  virtual void OnContact2D(const Contact2D& contact) = 0;
};

}  // namespace stage
