// Fire-and-forget timed actions of the ad objects, dropped when their owner has gone.
#pragma once

#include <cstdint>
#include <functional>

#include "stage/base/Liveness.h"

namespace Omberlyn::Internal {

// Runs action after delayMs of real time, unless owner has died by then.
void RunAfter(std::int64_t delayMs, stage::Liveness owner, std::function<void()> action);

}  // namespace Omberlyn::Internal
