/*
 * Holds the parts of tasks that do not depend on the result type: fault helpers, the continuation
 * list and the owner check before a resume. A state collects continuations until Finish runs them
 * in the order they were added.
 */
#include "stage/task/Task.h"

#include "stage/base/Log.h"
#include "stage/task/TaskScheduler.h"

namespace stage {

const char* TaskCancelled::what() const noexcept { return "The task was cancelled"; }

bool IsCancellation(const std::exception_ptr& fault) {
  // Rethrowing a null exception_ptr is undefined, so null is answered first.
  if (fault == nullptr) return false;
  try {
    std::rethrow_exception(fault);
  } catch (const TaskCancelled&) {
    return true;
  } catch (...) {
    return false;
  }
}

namespace detail {

bool OnMainThread() { return TaskScheduler::Main().IsMainThread(); }

void PostToMain(std::function<void()> fn) { TaskScheduler::Main().Post(std::move(fn)); }

std::exception_ptr CancelledFault() { return std::make_exception_ptr(TaskCancelled()); }

void LogFault(const std::exception_ptr& fault) {
  try {
    std::rethrow_exception(fault);
  } catch (const std::exception& error) {
    Log::Error(error.what());
  } catch (...) {
    Log::Error("Unknown exception");
  }
}

void TaskStateBase::OnDone(std::function<void()> fn) {
  if (done_) {
    fn();
  } else {
    continuations_.push_back(std::move(fn));
  }
}

void TaskStateBase::Finish(std::exception_ptr fault) {
  // A continuation may drop the last handle on this state.
  const auto keepAlive = shared_from_this();
  fault_ = std::move(fault);
  done_ = true;
  // With done_ set and the list moved out, a continuation that calls OnDone on this state runs its
  // function at once instead of changing the list being walked.
  const auto pending = std::exchange(continuations_, {});
  for (const auto& continuation : pending) continuation();
}

bool TaskPromiseBase::BindOwner(std::coroutine_handle<> self, Liveness owner) {
  owner_ = std::move(owner);
  if (owner_.Alive()) return false;
  // This destroys the frame that holds this promise, so no member may be touched afterwards.
  Abandon(self);
  return true;
}

void ResumeChecked(std::coroutine_handle<> handle, TaskPromiseBase* promise) {
  if (promise->MayContinue()) {
    handle.resume();
  } else {
    promise->Abandon(handle);
  }
}

}  // namespace detail
}  // namespace stage
