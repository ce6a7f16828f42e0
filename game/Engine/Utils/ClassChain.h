// Whether an entity is of a class, by its class chain: a Sword unit is a Soldier and a Sword.
#pragma once

#include <algorithm>
#include <string_view>

#include "Engine/Entities/Entity.h"

namespace Engine::Utils {

[[nodiscard]] inline bool IsOfClass(const Entities::Entity& entity, std::string_view className) {
  const auto& chain = entity.ClassChain();
  return std::find(chain.begin(), chain.end(), className) != chain.end();
}

}  // namespace Engine::Utils
