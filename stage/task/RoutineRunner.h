// Runs step routines for their owners: resumes each due routine once per Step, and stops a routine
// (destroying its frame) once its owner's liveness dies or it is stopped by handle.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "stage/base/Liveness.h"
#include "stage/task/Routine.h"

namespace stage {

class TaskScheduler;

class RoutineRunner final {
 public:
  // Waits are measured on the scheduler's frame times and frame count.
  explicit RoutineRunner(TaskScheduler& scheduler);
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  // The process's runner, on TaskScheduler::Main().
  [[nodiscard]] static RoutineRunner& Main();

  // Runs the routine at once up to its first await; from then on it is resumed no earlier than
  // the next frame. It stops when owner dies (an unbound Liveness never dies). A routine whose
  // owner is already dead does not run. A fault that escapes the routine is logged and ends it.
  RoutineHandle Start(Routine routine, Liveness owner);
  // Stops the routine now, or right after it next suspends when called from inside it.
  void Stop(RoutineHandle handle);
  [[nodiscard]] bool IsRunning(RoutineHandle handle) const;

  // Frame phase "step routines": resumes, once each and in start order, the routines started
  // before the call whose wait is over; drops the ones whose owner has died.
  void Step();
  // After render: resumes the routines waiting for the end of the frame.
  void StepEndOfFrame();
  // Destroys every routine (tests, shutdown); not to be called from inside a routine.
  void Reset();

  // Calls fn once after delaySeconds of scaled time, unless owner dies first.
  RoutineHandle CallLater(Liveness owner, double delaySeconds, std::function<void()> fn);
  // Calls fn after firstSeconds, then every intervalSeconds (at most once per frame), of scaled
  // time, until owner dies or the routine is stopped.
  RoutineHandle InvokeRepeating(Liveness owner, double firstSeconds, double intervalSeconds,
                                std::function<void()> fn);

  [[nodiscard]] TaskScheduler& Scheduler() const { return scheduler_; }

 private:
  enum class Phase { Step, EndOfFrame };

  void RunPhase(Phase phase);
  // May record a predicate's fault in the slot, to be thrown into the routine.
  [[nodiscard]] bool IsDue(detail::RoutineSlot& slot, Phase phase) const;
  void Resume(detail::RoutineSlot& slot);
  void Stop(detail::RoutineSlot& slot);

  TaskScheduler& scheduler_;
  std::vector<std::unique_ptr<detail::RoutineSlot>> slots_;
  std::uint64_t nextId_ = 1;
  // Ended slots are only swept when no pass is iterating over them.
  int activePhases_ = 0;
};

}  // namespace stage
