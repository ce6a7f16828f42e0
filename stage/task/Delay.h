// Timed waits for task coroutines, woken by the main scheduler's RunDue phase.
#pragma once

#include <cstdint>

#include "stage/task/Task.h"
#include "stage/task/TaskScheduler.h"

namespace stage {

// Completes at the first RunDue at or after now + ms on the given clock: real time by default
// (monotonic, never scaled or paused), TimeKind::Scaled for engine scaled time. A delay of zero or
// less is already complete.
[[nodiscard]] Task<void> Delay(std::int64_t ms, TimeKind kind = TimeKind::Real);

// Completes at the RunDue of the next frame.
[[nodiscard]] Task<void> NextFrame();

}  // namespace stage
