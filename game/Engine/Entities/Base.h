// Marker entity: the zone at a side's base; its FactionComponent names the side.
#pragma once

#include "Engine/Entities/Entity.h"

namespace Engine::Entities {

class Base final : public EntityOf<Base> {
 public:
  static constexpr const char* kTypeName = "Base";
};

}  // namespace Engine::Entities
