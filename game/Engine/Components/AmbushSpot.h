// The rectangle of the battlefield where ambush units appear.
#pragma once

#include "stage/core/Component.h"
#include "stage/core/Vector.h"

namespace Engine::Components {

class AmbushSpot final : public stage::ComponentOf<AmbushSpot> {
 public:
  static constexpr const char* kTypeName = "AmbushSpot";

  stage::Vector3 m_Center{0.0F, 0.0F, 0.0F};
  stage::Vector3 m_Size{1.0F, 1.0F, 1.0F};

  // The size times the spot's local scale.
  [[nodiscard]] stage::Vector3 ScaledSize() const;
  [[nodiscard]] float Width() const { return ScaledSize().x; }
  [[nodiscard]] float Depth() const { return ScaledSize().z; }
  // A uniform point of the rectangle about the spot's world position, at its depth.
  [[nodiscard]] stage::Vector3 GetRandomPoint() const;
};

}  // namespace Engine::Components
