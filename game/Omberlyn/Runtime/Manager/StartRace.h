// The start every library manager shares: the backend's answer awaited while its owner lives,
// raced against a time-out.
#pragma once

#include <exception>
#include <functional>

#include "stage/base/Liveness.h"
#include "stage/task/Task.h"

namespace Omberlyn::Internal {

struct StartRace {
  stage::Liveness owner;
  std::function<stage::Task<bool>()> start;
  // Called with the backend's answer, whenever it comes (also after the time-out).
  std::function<void(bool)> onAnswer;
  // Called instead when the start fails; the answer then stays unset.
  std::function<void(const std::exception_ptr&)> onFault;
};

// Completes when the backend has answered or after timeOutSeconds × 1000 ms (truncated),
// whichever is first; never faults.
[[nodiscard]] stage::Task<void> RaceAgainstTimeOut(StartRace race, float timeOutSeconds);

}  // namespace Omberlyn::Internal
