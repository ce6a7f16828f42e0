// Marker entity: the root class of the healer's heal effect, placed on the unit it heals.
#pragma once

#include "Engine/Entities/Entity.h"

namespace Engine::Entities {

class Healee final : public EntityOf<Healee> {
 public:
  static constexpr const char* kTypeName = "Healee";
};

}  // namespace Engine::Entities
