/*
 * Keeps the circle radius in the component's definition, so a radius set while detached applies at
 * the next attach.
 */
#include "stage/physics/CircleCollider2D.h"

#include <cmath>

namespace stage {

CircleCollider2D::CircleCollider2D(float radius, bool isTrigger)
    : ComponentOf(ColliderDef::Circle(radius, isTrigger)) {}

void CircleCollider2D::SetRadius(float radius) {
  if (!std::isfinite(radius)) return;
  Def().radius = radius;
  if (Collider* collider = Physics()) collider->SetRadius(radius);
}

}  // namespace stage
