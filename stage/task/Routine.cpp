/*
 * Passes control between a routine's coroutine frames and the runner's slot for it. Each awaited
 * wait becomes a RoutineWait stored in the slot, where the runner tests it. Awaiting another
 * routine moves the slot's current handle down to the child, and the child's end moves it back up.
 * A promise needs its slot before its body runs, because building a wait reads the clock through
 * it.
 */
#include "stage/task/Routine.h"

#include "stage/task/RoutineRunner.h"
#include "stage/task/RoutineSlot.h"
#include "stage/task/Task.h"
#include "stage/task/TaskScheduler.h"

namespace stage {

Routine::Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

namespace detail {

Routine RoutinePromise::get_return_object() {
  return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

std::coroutine_handle<> RoutinePromise::FinalAwaiter::await_suspend(
    std::coroutine_handle<RoutinePromise> handle) noexcept {
  RoutinePromise& promise = handle.promise();
  if (promise.parent_) {
    // The parent resumes within the same Resume call, so a finished child costs no extra frame.
    // Its fault stays in its promise for the parent's await to rethrow.
    promise.slot_->current = promise.parent_;
    return promise.parent_;
  }
  // The outermost routine only marks the slot; its frame stays suspended until
  // RoutineRunner::Resume has control back and releases it.
  promise.slot_->finished = true;
  if (promise.fault_) LogFault(promise.fault_);
  return std::noop_coroutine();
}

RoutineWait RoutinePromise::WaitAfter(RoutineWait::Kind kind, double delaySeconds) const {
  const TaskScheduler& scheduler = slot_->runner->Scheduler();
  RoutineWait wait;
  wait.kind = kind;
  // The runner compares this stamp with the current frame, so even a wait of zero seconds lasts
  // until the next one.
  wait.frame = scheduler.FrameIndex();
  if (kind == RoutineWait::Kind::ScaledTime) wait.dueSeconds = scheduler.Now(TimeKind::Scaled) + delaySeconds;
  if (kind == RoutineWait::Kind::RealTime) wait.dueSeconds = scheduler.Now(TimeKind::Real) + delaySeconds;
  return wait;
}

RoutineWaitAwaiter RoutinePromise::await_transform(WaitFrame) {
  return RoutineWaitAwaiter(WaitAfter(RoutineWait::Kind::Frame, 0.0));
}

RoutineWaitAwaiter RoutinePromise::await_transform(WaitSeconds wait) {
  return RoutineWaitAwaiter(WaitAfter(RoutineWait::Kind::ScaledTime, wait.seconds));
}

RoutineWaitAwaiter RoutinePromise::await_transform(WaitSecondsRealtime wait) {
  return RoutineWaitAwaiter(WaitAfter(RoutineWait::Kind::RealTime, wait.seconds));
}

RoutineWaitAwaiter RoutinePromise::await_transform(WaitUntil wait) {
  RoutineWait routineWait = WaitAfter(RoutineWait::Kind::Predicate, 0.0);
  routineWait.predicate = std::move(wait.predicate);
  return RoutineWaitAwaiter(std::move(routineWait));
}

RoutineWaitAwaiter RoutinePromise::await_transform(WaitEndOfFrame) {
  return RoutineWaitAwaiter(WaitAfter(RoutineWait::Kind::EndOfFrame, 0.0));
}

NestedRoutineAwaiter RoutinePromise::await_transform(Routine&& child) {
  return NestedRoutineAwaiter(std::move(child));
}

void RoutineWaitAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> handle) {
  slot_ = handle.promise().slot_;
  slot_->wait = std::move(wait_);
}

void RoutineWaitAwaiter::await_resume() const {
  // Taking the fault out of the slot keeps the routine's next wait from throwing it again.
  if (auto fault = std::exchange(slot_->waitFault, nullptr)) std::rethrow_exception(fault);
}

std::coroutine_handle<> NestedRoutineAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> parent) {
  const auto child = child_.handle_;
  RoutineSlot* slot = parent.promise().slot_;
  // Parent and child share one slot, so waits inside the child suspend the whole chain. The
  // parent's frame still owns the child through child_, and destroying the root frees both.
  child.promise().slot_ = slot;
  child.promise().parent_ = parent;
  slot->current = child;
  return child;
}

void NestedRoutineAwaiter::await_resume() const {
  if (const auto& fault = child_.handle_.promise().fault_) std::rethrow_exception(fault);
}

}  // namespace detail
}  // namespace stage
