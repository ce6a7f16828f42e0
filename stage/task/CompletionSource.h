// The producer side of a task that some outside event completes (an SDK callback, another thread).
#pragma once

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "stage/task/Task.h"

namespace stage {

// A copyable handle; copies complete the same task. The first outcome wins and later attempts
// return false. Safe from any thread: continuations still run on the main thread. When the last
// copy goes away without an outcome, the task ends with TaskCancelled, so no awaiter waits forever.
template <typename T>
class CompletionSource final {
 public:
  CompletionSource() : core_(std::make_shared<Core>()) {}

  [[nodiscard]] Task<T> GetTask() const { return Task<T>(core_->state); }

  template <typename U = T>
    requires(!std::is_void_v<U>)
  bool TrySetResult(std::type_identity_t<U> value) const {
    return core_->state->TryComplete(detail::Outcome<T>{std::move(value), nullptr});
  }
  template <typename U = T>
    requires std::is_void_v<U>
  bool TrySetResult() const {
    return core_->state->TryComplete(detail::Outcome<T>{std::monostate{}, nullptr});
  }
  bool TrySetException(std::exception_ptr fault) const {
    return core_->state->TryComplete(detail::Outcome<T>{std::nullopt, std::move(fault)});
  }

 private:
  struct Core {
    Core() = default;
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;
    ~Core() { state->TryComplete(detail::Outcome<T>{std::nullopt, detail::CancelledFault()}); }
    std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
  };

  std::shared_ptr<Core> core_;
};

}  // namespace stage
