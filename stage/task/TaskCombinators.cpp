/*
 * Waits for task states one by one, then rethrows the first fault in list order; also sends faults
 * to the log and an optional hook.
 */
#include "stage/task/TaskCombinators.h"

namespace stage::detail {

Task<void> WhenAllStates(StateList states) {
  for (const auto& state : states) co_await SettledAwaiter(state);
  // A separate pass, so no fault leaves here while a later state is unsettled.
  for (const auto& state : states) {
    if (state->Faulted()) std::rethrow_exception(state->Fault());
  }
}

void ReportFault(const std::exception_ptr& fault, const FaultHook& onFault) {
  if (IsCancellation(fault)) return;
  LogFault(fault);
  if (!onFault) return;
  // Runs inside a task's completion, which must not throw.
  try {
    onFault(fault);
  } catch (...) {
    LogFault(std::current_exception());
  }
}

}  // namespace stage::detail
