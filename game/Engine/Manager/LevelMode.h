// How a campaign level is won: by the statue (duel), by outlasting the attacks, or by the boss.
#pragma once

#include <cstdint>

namespace Engine::Manager {

enum class LevelMode : std::int32_t {
  Dual = 0,
  Defense = 1,
  Boss = 2,
};

}  // namespace Engine::Manager
