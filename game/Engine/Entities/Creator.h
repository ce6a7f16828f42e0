// Marker entity: a place where units are made.
#pragma once

#include "Engine/Entities/Entity.h"

namespace Engine::Entities {

class Creator final : public EntityOf<Creator> {
 public:
  static constexpr const char* kTypeName = "Creator";
};

}  // namespace Engine::Entities
