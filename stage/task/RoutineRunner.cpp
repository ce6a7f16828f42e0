/*
 * Keeps one slot per started routine and drives them all from the two frame phases. Start runs a
 * routine to its first wait; RunPhase then goes through the slots in start order, stops those
 * whose owner died and resumes those IsDue accepts. Ended slots stay in the list until the
 * outermost pass is over, so indexes hold when a routine starts or stops others.
 */
#include "stage/task/RoutineRunner.h"

#include <algorithm>
#include <utility>

#include "stage/task/RoutineSlot.h"
#include "stage/task/TaskScheduler.h"

namespace stage {
namespace {

Routine CallOnce(double delaySeconds, std::function<void()> fn) {
  co_await WaitSeconds{delaySeconds};
  fn();
}

Routine CallRepeatedly(double firstSeconds, double intervalSeconds, std::function<void()> fn) {
  co_await WaitSeconds{firstSeconds};
  for (;;) {
    fn();
    // The next interval counts from the frame in which fn ran, so lateness adds up: with an
    // interval of 1.0, a call at 1.02 makes the next one due at 2.02, not 2.0.
    co_await WaitSeconds{intervalSeconds};
  }
}

}  // namespace

RoutineRunner::RoutineRunner(TaskScheduler& scheduler) : scheduler_(scheduler) {}

RoutineRunner::~RoutineRunner() { Reset(); }

RoutineRunner& RoutineRunner::Main() {
  static RoutineRunner runner(TaskScheduler::Main());
  return runner;
}

RoutineHandle RoutineRunner::Start(Routine routine, Liveness owner) {
  // The id is used up even when nothing runs, so the caller gets a valid handle for which
  // IsRunning is false.
  const RoutineHandle handle{nextId_++};
  if (!routine.Valid() || !owner.Alive()) return handle;
  auto slot = std::make_unique<detail::RoutineSlot>();
  slot->id = handle.id;
  slot->owner = std::move(owner);
  slot->runner = this;
  slot->root = std::move(routine);
  slot->current = slot->root.handle_;
  slot->current.promise().slot_ = slot.get();
  // The routine may start others and make slots_ reallocate; the slot itself is on the heap, so
  // this reference stays good.
  detail::RoutineSlot& started = *slot;
  slots_.push_back(std::move(slot));
  Resume(started);
  return handle;
}

void RoutineRunner::Stop(RoutineHandle handle) {
  const auto it = std::find_if(slots_.begin(), slots_.end(), [&](const auto& slot) { return slot->id == handle.id; });
  if (it != slots_.end()) Stop(**it);
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
  return std::any_of(slots_.begin(), slots_.end(), [&](const auto& slot) {
    return slot->id == handle.id && !slot->Ended() && slot->owner.Alive();
  });
}

void RoutineRunner::Step() { RunPhase(Phase::Step); }

void RoutineRunner::StepEndOfFrame() { RunPhase(Phase::EndOfFrame); }

void RoutineRunner::Reset() {
  // Destroying a frame may start other routines from its locals' destructors.
  while (!slots_.empty()) {
    // The list is emptied before any frame is destroyed, so a routine started by a destructor goes
    // into a fresh list and the loop picks it up.
    auto dropped = std::exchange(slots_, {});
    dropped.clear();
  }
}

RoutineHandle RoutineRunner::CallLater(Liveness owner, double delaySeconds, std::function<void()> fn) {
  return Start(CallOnce(delaySeconds, std::move(fn)), std::move(owner));
}

RoutineHandle RoutineRunner::InvokeRepeating(Liveness owner, double firstSeconds, double intervalSeconds,
                                             std::function<void()> fn) {
  return Start(CallRepeatedly(firstSeconds, intervalSeconds, std::move(fn)), std::move(owner));
}

void RoutineRunner::RunPhase(Phase phase) {
  ++activePhases_;
  // Routines started during the pass are not in it: they already ran up to their first await.
  const std::size_t count = slots_.size();
  for (std::size_t index = 0; index < count && index < slots_.size(); ++index) {
    detail::RoutineSlot& slot = *slots_[index];
    // A running slot is met when a routine itself calls Step; resuming a coroutine that is not
    // suspended is undefined.
    if (slot.Ended() || slot.running) continue;
    if (!slot.owner.Alive()) {
      Stop(slot);
    } else if (IsDue(slot, phase)) {
      Resume(slot);
    }
  }
  --activePhases_;
  if (activePhases_ == 0) {
    std::erase_if(slots_, [](const auto& slot) { return slot->Ended() && !slot->running; });
  }
}

bool RoutineRunner::IsDue(detail::RoutineSlot& slot, Phase phase) const {
  using Kind = detail::RoutineWait::Kind;
  detail::RoutineWait& wait = slot.wait;
  if (wait.kind == Kind::EndOfFrame) return phase == Phase::EndOfFrame;
  // A wait begun in frame 7 is first considered in frame 8, however short its delay.
  if (phase == Phase::EndOfFrame || wait.frame >= scheduler_.FrameIndex()) return false;
  switch (wait.kind) {
    case Kind::ScaledTime: return scheduler_.Reached(TimeKind::Scaled, wait.dueSeconds);
    case Kind::RealTime: return scheduler_.Reached(TimeKind::Real, wait.dueSeconds);
    case Kind::Predicate:
      try {
        if (wait.predicate()) return true;
        // Not again before the next frame, however often Step runs.
        wait.frame = scheduler_.FrameIndex();
        return false;
      } catch (...) {
        // Counting as due lets the routine resume, and its await then throws this fault.
        slot.waitFault = std::current_exception();
        return true;
      }
    case Kind::Frame:
    case Kind::EndOfFrame: break;
  }
  return true;
}

void RoutineRunner::Resume(detail::RoutineSlot& slot) {
  slot.running = true;
  slot.current.resume();
  slot.running = false;
  if (slot.Ended()) slot.Release();
}

void RoutineRunner::Stop(detail::RoutineSlot& slot) {
  slot.stopped = true;
  // A running frame cannot be destroyed under its own feet; Resume releases it once it suspends.
  if (!slot.running) slot.Release();
}

}  // namespace stage
