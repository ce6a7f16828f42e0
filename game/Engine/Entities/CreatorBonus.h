// Marker entity: the place of bonus units.
#pragma once

#include "Engine/Entities/Entity.h"

namespace Engine::Entities {

class CreatorBonus final : public EntityOf<CreatorBonus> {
 public:
  static constexpr const char* kTypeName = "CreatorBonus";
};

}  // namespace Engine::Entities
