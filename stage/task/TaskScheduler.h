// The main-thread pump: the thread-safe work queue, the frame's two clocks and the timers behind
// Delay and NextFrame. The frame loop calls its phases in order; everything else is main-thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace stage {

// Real time is monotonic and never scaled or paused; scaled time is the engine's scaled frame time.
enum class TimeKind { Real, Scaled };

class TaskScheduler final {
 public:
  TaskScheduler();
  ~TaskScheduler();
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;

  // The process's scheduler; its main thread is the thread that first asks for it.
  [[nodiscard]] static TaskScheduler& Main();

  // Any thread. The work item runs on the main thread at the next DrainPosted.
  void Post(std::function<void()> fn);
  // Frame phase "main-thread queue": runs what was posted before the call; items posted while
  // draining wait for the next drain. A throwing item is logged and the rest still run.
  void DrainPosted();
  // Frame phase "clocks advance": realSeconds is the frame's reading of Clocks::Monotonic(),
  // scaledSeconds the engine's scaled time. Each call starts a new frame.
  void SetTimes(double realSeconds, double scaledSeconds);
  // Frame phase "due task continuations": wakes next-frame waiters registered in an earlier frame
  // and timers due at the times last given to SetTimes, earliest first. Timers added while running
  // wait for the next call.
  void RunDue();

  [[nodiscard]] bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }
  // Drops every posted item and waiter (tests, shutdown), which cancels the tasks waiting on them,
  // and sets the clocks and the frame count back to zero.
  void Reset();

  // Main thread. Calls wake at the first RunDue at or after now + delaySeconds on that clock.
  void AddTimer(TimeKind kind, double delaySeconds, std::function<void()> wake);
  // Main thread. Calls wake at the RunDue of the next frame.
  void AddNextFrame(std::function<void()> wake);

  // Now on a clock for registering a wait: real reads Clocks::Monotonic(), scaled is the frame's.
  [[nodiscard]] double Now(TimeKind kind) const;
  // The times given to the last SetTimes.
  [[nodiscard]] double FrameSeconds(TimeKind kind) const;
  // Whether the frame's time on that clock has reached dueSeconds.
  [[nodiscard]] bool Reached(TimeKind kind, double dueSeconds) const {
    return dueSeconds <= FrameSeconds(kind) + kDueToleranceSeconds;
  }
  // Number of SetTimes calls since construction or Reset.
  [[nodiscard]] std::uint64_t FrameIndex() const { return frameIndex_; }

 private:
  struct FrameWaiter {
    std::uint64_t frame;
    std::function<void()> wake;
  };
  using Timers = std::multimap<double, std::function<void()>>;

  // Frame times are sums of float deltas; a wait due a hair after "now" by rounding is due now.
  static constexpr double kDueToleranceSeconds = 1e-6;

  [[nodiscard]] Timers& TimersOf(TimeKind kind) { return kind == TimeKind::Real ? realTimers_ : scaledTimers_; }

  std::thread::id mainThread_;
  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
  std::vector<FrameWaiter> frameWaiters_;
  Timers realTimers_;
  Timers scaledTimers_;
  double realSeconds_ = 0.0;
  double scaledSeconds_ = 0.0;
  std::uint64_t frameIndex_ = 0;
};

}  // namespace stage
