// A circle collider component, centred on the offset.
#pragma once

#include "stage/physics/Collider2D.h"

namespace stage {

class CircleCollider2D final : public ComponentOf<CircleCollider2D, Collider2D> {
 public:
  explicit CircleCollider2D(float radius = 0.5F, bool isTrigger = false);

  [[nodiscard]] float Radius() const { return Def().radius; }
  void SetRadius(float radius);
};

}  // namespace stage
