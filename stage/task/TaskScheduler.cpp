/*
 * Queues callables and runs them in batches on the frame loop's calls: posted work in DrainPosted,
 * frame waiters and timers in RunDue against the times that SetTimes stored. Each batch is moved
 * out of its container before it runs, so a callable may register more work without disturbing the
 * loop. Only the posted queue is guarded by a mutex; the waiters, timers and clocks rely on
 * staying on one thread.
 */
#include "stage/task/TaskScheduler.h"

#include <algorithm>

#include "stage/base/Clock.h"
#include "stage/task/Task.h"

namespace stage {
namespace {

void RunLogged(const std::function<void()>& fn) {
  try {
    fn();
  } catch (...) {
    detail::LogFault(std::current_exception());
  }
}

}  // namespace

TaskScheduler::TaskScheduler() : mainThread_(std::this_thread::get_id()) {}

// Waiters are dropped while the scheduler is still whole: cancelling them may post or wait again.
TaskScheduler::~TaskScheduler() { Reset(); }

TaskScheduler& TaskScheduler::Main() {
  static TaskScheduler scheduler;
  return scheduler;
}

void TaskScheduler::Post(std::function<void()> fn) {
  const std::lock_guard lock(postedMutex_);
  posted_.push_back(std::move(fn));
}

void TaskScheduler::DrainPosted() {
  std::vector<std::function<void()>> batch;
  {
    // The lock ends before the batch runs; an item that calls Post would otherwise lock the same
    // non-recursive mutex again.
    const std::lock_guard lock(postedMutex_);
    batch.swap(posted_);
  }
  for (const auto& fn : batch) RunLogged(fn);
}

void TaskScheduler::SetTimes(double realSeconds, double scaledSeconds) {
  realSeconds_ = realSeconds;
  scaledSeconds_ = scaledSeconds;
  ++frameIndex_;
}

void TaskScheduler::RunDue() {
  std::vector<std::function<void()>> due;
  // Waiters still to wait move to the front, due ones to the back, both in registration order. One
  // added in frame 4 stays while frameIndex_ is 4 and is due at 5.
  const auto frameEnd = std::stable_partition(frameWaiters_.begin(), frameWaiters_.end(),
                                              [this](const FrameWaiter& waiter) { return waiter.frame >= frameIndex_; });
  for (auto it = frameEnd; it != frameWaiters_.end(); ++it) due.push_back(std::move(it->wake));
  frameWaiters_.erase(frameEnd, frameWaiters_.end());
  for (const TimeKind kind : {TimeKind::Real, TimeKind::Scaled}) {
    Timers& timers = TimersOf(kind);
    const auto end = timers.upper_bound(FrameSeconds(kind) + kDueToleranceSeconds);
    for (auto it = timers.begin(); it != end; ++it) due.push_back(std::move(it->second));
    timers.erase(timers.begin(), end);
  }
  // Runs frame waiters first, then real timers, then scaled ones, each timer group by due time.
  for (const auto& wake : due) RunLogged(wake);
}

void TaskScheduler::Reset() {
  // Dropping a waiter cancels its task, whose continuations may register new waiters.
  for (;;) {
    std::vector<std::function<void()>> posted;
    {
      const std::lock_guard lock(postedMutex_);
      posted.swap(posted_);
    }
    // The members are already empty when the old callables are destroyed at the end of the pass,
    // outside the lock, so their destructors may register again. The loop ends on a pass that
    // finds all four containers empty.
    auto frameWaiters = std::exchange(frameWaiters_, {});
    auto realTimers = std::exchange(realTimers_, {});
    auto scaledTimers = std::exchange(scaledTimers_, {});
    if (posted.empty() && frameWaiters.empty() && realTimers.empty() && scaledTimers.empty()) break;
  }
  realSeconds_ = 0.0;
  scaledSeconds_ = 0.0;
  frameIndex_ = 0;
}

void TaskScheduler::AddTimer(TimeKind kind, double delaySeconds, std::function<void()> wake) {
  // A real delay counts from the live clock, not the frame's reading: with the frame at 10.0 and
  // the clock at 10.004, a delay of 1 is due at 11.004, so a frame at 11.0 does not wake it.
  TimersOf(kind).emplace(Now(kind) + delaySeconds, std::move(wake));
}

void TaskScheduler::AddNextFrame(std::function<void()> wake) {
  frameWaiters_.push_back(FrameWaiter{frameIndex_, std::move(wake)});
}

double TaskScheduler::Now(TimeKind kind) const {
  return kind == TimeKind::Real ? Clocks::Monotonic().NowSeconds() : scaledSeconds_;
}

double TaskScheduler::FrameSeconds(TimeKind kind) const {
  return kind == TimeKind::Real ? realSeconds_ : scaledSeconds_;
}

}  // namespace stage
