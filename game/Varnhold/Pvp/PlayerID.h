// The two sides of an online battle; the server gives each user of a game room one of them.
#pragma once

#include <cstdint>

namespace Varnhold::Pvp {

enum class PlayerID : std::int32_t {
  NONE = 0,
  PLAYER1 = 1,  // plays the battle template as laid out
  PLAYER2 = 2,  // plays the mirrored side
};

}  // namespace Varnhold::Pvp
