/*
 * Keeps the box size in the component's definition and hands each finite change on to the live
 * collider.
 */
#include "stage/physics/BoxCollider2D.h"

namespace stage {

BoxCollider2D::BoxCollider2D(b2Vec2 size, bool isTrigger) : ComponentOf(ColliderDef::Box(size, isTrigger)) {}

void BoxCollider2D::SetSize(b2Vec2 size) {
  if (!size.IsValid()) return;
  Def().size = size;
  if (Collider* collider = Physics()) collider->SetSize(size);
}

}  // namespace stage
