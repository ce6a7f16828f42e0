/*
 * Turns scheduler timers and frame callbacks into awaitable tasks; the callback's copy of the
 * CompletionSource completes the task.
 */
#include "stage/task/Delay.h"

#include "stage/task/CompletionSource.h"

namespace stage {

Task<void> Delay(std::int64_t ms, TimeKind kind) {
  if (ms <= 0) return Task<void>::Completed();
  const CompletionSource<void> source;
  // AddTimer takes seconds, so 250 ms becomes 0.25.
  TaskScheduler::Main().AddTimer(kind, static_cast<double>(ms) / 1000.0, [source] { source.TrySetResult(); });
  return source.GetTask();
}

Task<void> NextFrame() {
  const CompletionSource<void> source;
  TaskScheduler::Main().AddNextFrame([source] { source.TrySetResult(); });
  return source.GetTask();
}

}  // namespace stage
