// A box collider component: full width and height, centred on the offset.
#pragma once

#include "stage/physics/Collider2D.h"

namespace stage {

class BoxCollider2D final : public ComponentOf<BoxCollider2D, Collider2D> {
 public:
  explicit BoxCollider2D(b2Vec2 size = {1.0F, 1.0F}, bool isTrigger = false);

  [[nodiscard]] b2Vec2 Size() const { return Def().size; }
  void SetSize(b2Vec2 size);
};

}  // namespace stage
