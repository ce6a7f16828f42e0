// Main-thread tasks on C++20 coroutines. A Task is a cheap shared handle on one outcome: coroutines
// returning Task start at once, any number of callers may await the same task, and a finished task
// keeps its result or fault. Continuations run on the main thread: inline when the task completes
// there, through the scheduler's queue when it completes on another thread.
#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "stage/base/Liveness.h"

namespace stage {

// The fault of a task whose coroutine was stopped (its owner died) or whose producer went away
// without an outcome (a dropped CompletionSource, a scheduler reset). Forget does not log it.
class TaskCancelled final : public std::exception {
 public:
  [[nodiscard]] const char* what() const noexcept override;
};

[[nodiscard]] bool IsCancellation(const std::exception_ptr& fault);

template <typename T>
class Task;
template <typename T>
class CompletionSource;

namespace detail {

[[nodiscard]] bool OnMainThread();
void PostToMain(std::function<void()> fn);
[[nodiscard]] std::exception_ptr CancelledFault();
// Logs an escaped fault as an error with its what() text.
void LogFault(const std::exception_ptr& fault);

template <typename T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

// What reading a result gives: const T&, or nothing for void.
template <typename T>
struct ResultRefOf {
  using Type = const T&;
};
template <>
struct ResultRefOf<void> {
  using Type = void;
};
template <typename T>
using ResultRef = typename ResultRefOf<T>::Type;

template <typename T>
struct Outcome {
  std::optional<Stored<T>> value;
  std::exception_ptr fault;
};

// Completion and continuations, shared by every result type.
class TaskStateBase : public std::enable_shared_from_this<TaskStateBase> {
 public:
  virtual ~TaskStateBase() = default;

  [[nodiscard]] bool Done() const { return done_; }
  [[nodiscard]] bool Faulted() const { return done_ && fault_ != nullptr; }
  [[nodiscard]] const std::exception_ptr& Fault() const { return fault_; }
  // Main thread. Runs fn at once when already done, else when the task completes.
  void OnDone(std::function<void()> fn);

 protected:
  // The first producer to claim the state decides its outcome; safe from any thread.
  [[nodiscard]] bool TryClaim() { return !claimed_.exchange(true, std::memory_order_acq_rel); }
  void Finish(std::exception_ptr fault);

 private:
  std::atomic<bool> claimed_{false};
  bool done_ = false;
  std::exception_ptr fault_;
  std::vector<std::function<void()>> continuations_;
};

template <typename T>
class TaskState final : public TaskStateBase {
 public:
  // Any thread. Off the main thread the outcome travels through the main queue; if that queue is
  // dropped before it runs, the task ends cancelled rather than never.
  bool TryComplete(Outcome<T> outcome) {
    if (!TryClaim()) return false;
    if (OnMainThread()) {
      Settle(std::move(outcome));
    } else {
      auto delivery = std::make_shared<Delivery>(
          std::static_pointer_cast<TaskState>(shared_from_this()), std::move(outcome));
      PostToMain([delivery] { delivery->Deliver(); });
    }
    return true;
  }

  [[nodiscard]] const Stored<T>& Value() const { return *value_; }

 private:
  struct Delivery {
    Delivery(std::shared_ptr<TaskState> target, Outcome<T> result)
        : state(std::move(target)), outcome(std::move(result)) {}
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;
    ~Delivery() {
      if (!delivered) state->Settle(Outcome<T>{std::nullopt, CancelledFault()});
    }
    void Deliver() {
      delivered = true;
      state->Settle(std::move(outcome));
    }
    std::shared_ptr<TaskState> state;
    Outcome<T> outcome;
    bool delivered = false;
  };

  void Settle(Outcome<T>&& outcome) {
    value_ = std::move(outcome.value);
    Finish(std::move(outcome.fault));
  }

  std::optional<Stored<T>> value_;
};

// Liveness binding shared by every task coroutine, so awaiters can check it before resuming.
class TaskPromiseBase {
 public:
  [[nodiscard]] bool MayContinue() const { return owner_.Alive(); }
  // Binds the coroutine to its owner; when the owner is already dead the coroutine is stopped now
  // and true is returned (it stays suspended, its frame gone).
  bool BindOwner(std::coroutine_handle<> self, Liveness owner);
  // Destroys the suspended frame and ends the task with TaskCancelled.
  virtual void Abandon(std::coroutine_handle<> self) = 0;

 protected:
  ~TaskPromiseBase() = default;

 private:
  Liveness owner_;
};

// Resumes a suspended coroutine, or stops it when its bound owner has died meanwhile.
void ResumeChecked(std::coroutine_handle<> handle, TaskPromiseBase* promise);

template <typename Promise>
[[nodiscard]] std::function<void()> Resumption(std::coroutine_handle<Promise> handle) {
  if constexpr (std::is_base_of_v<TaskPromiseBase, Promise>) {
    return [handle, promise = static_cast<TaskPromiseBase*>(&handle.promise())] { ResumeChecked(handle, promise); };
  } else {
    return [handle] { handle.resume(); };
  }
}

// Waits for a state to finish without reading it.
class SettledAwaiter {
 public:
  explicit SettledAwaiter(std::shared_ptr<TaskStateBase> state) : state_(std::move(state)) {}
  [[nodiscard]] bool await_ready() const noexcept { return state_ == nullptr || state_->Done(); }
  template <typename Promise>
  void await_suspend(std::coroutine_handle<Promise> handle) {
    state_->OnDone(Resumption(handle));
  }
  void await_resume() const noexcept {}

 protected:
  std::shared_ptr<TaskStateBase> state_;
};

template <typename T>
class ReturnSlot {
 public:
  void return_value(T value) { outcome_.value.emplace(std::move(value)); }

 protected:
  Outcome<T> outcome_;
};

template <>
class ReturnSlot<void> {
 public:
  void return_void() { outcome_.value.emplace(); }

 protected:
  Outcome<void> outcome_;
};

template <typename T>
class TaskPromise final : public TaskPromiseBase, public ReturnSlot<T> {
 public:
  Task<T> get_return_object();
  std::suspend_never initial_suspend() noexcept { return {}; }
  void unhandled_exception() { this->outcome_.fault = std::current_exception(); }

  // The frame is freed before the continuations run, so the coroutine's locals are gone by then.
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    void await_suspend(std::coroutine_handle<TaskPromise> handle) noexcept {
      auto state = std::move(handle.promise().state_);
      auto outcome = std::move(handle.promise().outcome_);
      handle.destroy();
      state->TryComplete(std::move(outcome));
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }

  void Abandon(std::coroutine_handle<> self) override {
    auto state = std::move(state_);
    self.destroy();
    state->TryComplete(Outcome<T>{std::nullopt, CancelledFault()});
  }

 private:
  std::shared_ptr<TaskState<T>> state_ = std::make_shared<TaskState<T>>();
};

struct TaskAccess {
  template <typename T>
  [[nodiscard]] static const std::shared_ptr<TaskState<T>>& State(const Task<T>& task) {
    return task.state_;
  }
};

}  // namespace detail

template <typename T>
class [[nodiscard]] Task final {
 public:
  using promise_type = detail::TaskPromise<T>;
  using ValueType = T;

  // An empty handle: never done; awaiting it or reading its result throws std::logic_error.
  Task() = default;

  template <typename U = T>
    requires(!std::is_void_v<U>)
  [[nodiscard]] static Task FromResult(std::type_identity_t<U> value) {
    return Make(detail::Outcome<T>{std::move(value), nullptr});
  }
  template <typename U = T>
    requires std::is_void_v<U>
  [[nodiscard]] static Task Completed() {
    return Make(detail::Outcome<T>{std::monostate{}, nullptr});
  }
  [[nodiscard]] static Task FromException(std::exception_ptr fault) {
    return Make(detail::Outcome<T>{std::nullopt, std::move(fault)});
  }

  [[nodiscard]] bool Valid() const { return state_ != nullptr; }
  [[nodiscard]] bool IsDone() const { return state_ != nullptr && state_->Done(); }
  [[nodiscard]] bool IsFaulted() const { return state_ != nullptr && state_->Faulted(); }
  // The fault of a faulted task, else null.
  [[nodiscard]] std::exception_ptr Exception() const { return IsFaulted() ? state_->Fault() : nullptr; }
  // The result of a finished task, kept as long as any handle on it; rethrows its fault. Throws
  // std::logic_error when not done.
  detail::ResultRef<T> Result() const {
    RequireDone();
    if (state_->Faulted()) std::rethrow_exception(state_->Fault());
    if constexpr (!std::is_void_v<T>) return state_->Value();
  }

  // Main thread. Runs fn once the task is done (at once if it already is), whatever the outcome.
  void OnCompleted(std::function<void()> fn) const {
    RequireValid();
    state_->OnDone(std::move(fn));
  }

  // `co_await task` gives a copy of the result or rethrows the fault; a finished task continues
  // the awaiting coroutine synchronously.
  class Awaiter : public detail::SettledAwaiter {
   public:
    using detail::SettledAwaiter::SettledAwaiter;
    T await_resume() const {
      if (state_ == nullptr) throw std::logic_error("Awaited an empty task");
      const auto& state = static_cast<const detail::TaskState<T>&>(*state_);
      if (state.Faulted()) std::rethrow_exception(state.Fault());
      if constexpr (!std::is_void_v<T>) return state.Value();
    }
  };
  Awaiter operator co_await() const noexcept { return Awaiter(state_); }

 private:
  friend class detail::TaskPromise<T>;
  friend class CompletionSource<T>;
  friend struct detail::TaskAccess;

  explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

  [[nodiscard]] static Task Make(detail::Outcome<T> outcome) {
    auto state = std::make_shared<detail::TaskState<T>>();
    state->TryComplete(std::move(outcome));
    return Task(std::move(state));
  }
  void RequireValid() const {
    if (state_ == nullptr) throw std::logic_error("Used an empty task");
  }
  void RequireDone() const {
    RequireValid();
    if (!state_->Done()) throw std::logic_error("Read the result of a task that has not completed");
  }

  std::shared_ptr<detail::TaskState<T>> state_;
};

template <typename T>
Task<T> detail::TaskPromise<T>::get_return_object() {
  return Task<T>(state_);
}

// `co_await BindLiveness(owner);` inside a task coroutine: from then on, every time the coroutine
// would resume after an await it first checks the owner; once the owner is dead the coroutine does
// not continue, its frame is destroyed and its task ends with TaskCancelled.
class BindLiveness final {
 public:
  explicit BindLiveness(Liveness owner) : owner_(std::move(owner)) {}
  [[nodiscard]] bool await_ready() const noexcept { return false; }
  template <typename Promise>
  bool await_suspend(std::coroutine_handle<Promise> handle) {
    static_assert(std::is_base_of_v<detail::TaskPromiseBase, Promise>, "BindLiveness is for task coroutines");
    return handle.promise().BindOwner(handle, owner_);
  }
  void await_resume() const noexcept {}

 private:
  Liveness owner_;
};

}  // namespace stage
