// Timed waits for task coroutines, woken by the main scheduler's RunDue phase.
#pragma once

#include <cstdint>

#include "stage/task/Task.h"
#include "stage/task/TaskScheduler.h"

namespace stage {

// Completes at the first RunDue at or after now + ms on the given clock: TimeKind::Real
// (monotonic, never scaled or paused) or TimeKind::Scaled (engine scaled time). Every wait names
// its clock: a game wait on the wrong one runs on while the game is paused, or stalls with it. A
// delay of zero or less is already complete.
[[nodiscard]] Task<void> Delay(std::int64_t ms, TimeKind kind);

// Completes at the RunDue of the next frame.
[[nodiscard]] Task<void> NextFrame();

}  // namespace stage
