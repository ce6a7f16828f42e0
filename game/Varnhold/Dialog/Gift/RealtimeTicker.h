// A routine that calls `tick` once per real second without end. The gift countdowns run on real
// time, because a menu may be left with the game's time scale at 0.
#pragma once

#include <functional>

#include "stage/task/Routine.h"

namespace Varnhold::Dialog {

[[nodiscard]] stage::Routine EveryRealSecond(std::function<void()> tick);

}  // namespace Varnhold::Dialog
