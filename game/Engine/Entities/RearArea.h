// Marker entity: the zone behind a base, where retreating units bypass it.
#pragma once

#include "Engine/Entities/Entity.h"

namespace Engine::Entities {

class RearArea final : public EntityOf<RearArea> {
 public:
  static constexpr const char* kTypeName = "RearArea";
};

}  // namespace Engine::Entities
