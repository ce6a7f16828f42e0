// Step routines: coroutines resumed by the RoutineRunner at most once per frame, for waits that
// belong to a component (blinking, pollers, delayed steps). A routine's body co_awaits one of the
// Wait* values below or another Routine, which then runs to its end before the body goes on.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace stage {

// Resumes at the next frame's Step.
struct WaitFrame {};
// Resumes at the first Step, from the next frame on, when this much engine scaled time has passed.
struct WaitSeconds {
  double seconds = 0.0;
};
// As WaitSeconds, on real time (monotonic, never scaled or paused).
struct WaitSecondsRealtime {
  double seconds = 0.0;
};
// Resumes at the first Step, from the next frame on, at which the predicate holds; it is checked
// once per frame. A throwing predicate throws into the routine at the await.
struct WaitUntil {
  std::function<bool()> predicate;
};
// Resumes at the next StepEndOfFrame (after render).
struct WaitEndOfFrame {};

class Routine;
class RoutineRunner;

namespace detail {

struct RoutineSlot;

struct RoutineWait {
  enum class Kind { Frame, ScaledTime, RealTime, Predicate, EndOfFrame };
  Kind kind = Kind::Frame;
  std::uint64_t frame = 0;
  double dueSeconds = 0.0;
  std::function<bool()> predicate;
};

class RoutinePromise;

class RoutineWaitAwaiter {
 public:
  explicit RoutineWaitAwaiter(RoutineWait wait) : wait_(std::move(wait)) {}
  [[nodiscard]] bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<RoutinePromise> handle);
  void await_resume() const;

 private:
  RoutineWait wait_;
  RoutineSlot* slot_ = nullptr;
};

class NestedRoutineAwaiter;

class RoutinePromise {
 public:
  Routine get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> handle) noexcept;
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() { fault_ = std::current_exception(); }

  RoutineWaitAwaiter await_transform(WaitFrame wait);
  RoutineWaitAwaiter await_transform(WaitSeconds wait);
  RoutineWaitAwaiter await_transform(WaitSecondsRealtime wait);
  RoutineWaitAwaiter await_transform(WaitUntil wait);
  RoutineWaitAwaiter await_transform(WaitEndOfFrame wait);
  NestedRoutineAwaiter await_transform(Routine&& child);

 private:
  friend class RoutineWaitAwaiter;
  friend class NestedRoutineAwaiter;
  friend class stage::RoutineRunner;

  [[nodiscard]] RoutineWait WaitAfter(RoutineWait::Kind kind, double delaySeconds) const;

  RoutineSlot* slot_ = nullptr;
  std::coroutine_handle<RoutinePromise> parent_;
  std::exception_ptr fault_;
};

}  // namespace detail

// The coroutine object: owns its frame until started (or awaited by another routine). The body
// runs only once the runner starts it.
class [[nodiscard]] Routine final {
 public:
  using promise_type = detail::RoutinePromise;

  Routine() = default;
  Routine(Routine&& other) noexcept;
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  [[nodiscard]] bool Valid() const { return static_cast<bool>(handle_); }

 private:
  friend class detail::RoutinePromise;
  friend class detail::NestedRoutineAwaiter;
  friend class RoutineRunner;

  explicit Routine(std::coroutine_handle<detail::RoutinePromise> handle) : handle_(handle) {}

  std::coroutine_handle<detail::RoutinePromise> handle_;
};

namespace detail {

// Runs the child within the parent's slot; a fault in the child is rethrown in the parent.
class NestedRoutineAwaiter {
 public:
  explicit NestedRoutineAwaiter(Routine child) : child_(std::move(child)) {}
  [[nodiscard]] bool await_ready() const noexcept { return !child_.Valid(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> parent);
  void await_resume() const;

 private:
  Routine child_;
};

}  // namespace detail

// Names one started routine, for Stop and IsRunning. A default handle names none.
struct RoutineHandle {
  std::uint64_t id = 0;
  [[nodiscard]] bool Valid() const { return id != 0; }
  friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

}  // namespace stage
