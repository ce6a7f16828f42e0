// The two sides of a battle; per-faction arrays are indexed by the faction minus one.
#pragma once

#include <cstdint>

namespace Engine::Entities {

enum class FactionType : std::int32_t {
  Unknown = 0,
  Ally = 1,
  Enemy = 2,
};

[[nodiscard]] constexpr int FactionIndex(FactionType faction) { return static_cast<int>(faction) - 1; }

[[nodiscard]] constexpr FactionType Opponent(FactionType faction) {
  return faction == FactionType::Ally    ? FactionType::Enemy
         : faction == FactionType::Enemy ? FactionType::Ally
                                         : FactionType::Unknown;
}

}  // namespace Engine::Entities
