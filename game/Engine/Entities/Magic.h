// Marker entity: the root class of the wizard's magic projectile.
#pragma once

#include "Engine/Entities/Entity.h"

namespace Engine::Entities {

class Magic final : public EntityOf<Magic> {
 public:
  static constexpr const char* kTypeName = "Magic";
};

}  // namespace Engine::Entities
