// The standing order of an army as a whole.
#pragma once

#include <cstdint>

namespace Engine::Manager {

enum class ControlCommand : std::int32_t {
  Retreat = 0,
  Defense = 1,
  Attack = 2,
};

}  // namespace Engine::Manager
