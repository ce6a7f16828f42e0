// Marker entity: the root class of the arrow projectile, with the kind of unit it was shot at
// (read when it hits a statue).
#pragma once

#include "Engine/Entities/Entity.h"

namespace Engine::Entities {

class Arrow final : public EntityOf<Arrow> {
 public:
  static constexpr const char* kTypeName = "Arrow";

  [[nodiscard]] EntityType TargetType() const { return targetType_; }
  void SetTargetType(EntityType type) { targetType_ = type; }

 private:
  EntityType targetType_ = EntityType::Unknown;
};

}  // namespace Engine::Entities
