// Marker entity: a defence area of the battlefield template.
#pragma once

#include "Engine/Entities/Entity.h"

namespace Engine::Entities {

class DefenseArea final : public EntityOf<DefenseArea> {
 public:
  static constexpr const char* kTypeName = "DefenseArea";
};

}  // namespace Engine::Entities
