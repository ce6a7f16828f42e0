/*
 * Turns time into rendered positions and callbacks. Advance spends the delay first, Goto takes a
 * position from a sequence, and Complete picks the end; all three start the body if needed and
 * finish in MoveTo, which renders and then fires onUpdate and onComplete. Bodies and callbacks may
 * kill, restart or complete the tween while MoveTo runs, so those calls raise generation_, and
 * MoveTo stops as soon as the number differs from the one it began with.
 */
#include "stage/tween/TweenState.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "stage/base/Log.h"

namespace stage::detail {

TweenState::TweenState(std::unique_ptr<TweenBody> body, double durationSeconds, bool ignoreTimeScale)
    : durationSeconds(std::max(0.0, durationSeconds)), ignoreTimeScale(ignoreTimeScale), body_(std::move(body)) {}

Callback TweenState::MakeCallback(std::function<void()> callback) {
  if (!callback) return nullptr;
  return std::make_shared<const std::function<void()>>(std::move(callback));
}

void TweenState::Fire(const Callback& callback) {
  if (!callback) return;
  // The argument refers to a member that the callback may replace through its handle; this copy
  // keeps the running function alive until it returns.
  const Callback keep = callback;
  try {
    (*keep)();
  } catch (const std::exception& error) {
    // A faulty callback must not leave the manager half-way through a frame.
    Log::Error(std::string("Tween callback failed: ") + error.what());
  }
}

double TweenState::TotalSeconds() const {
  // Tested before the loop count, so an endless tween of zero length has an end and completes on
  // its first move.
  if (durationSeconds <= 0.0) return 0.0;
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return durationSeconds * static_cast<double>(loops);
}

double TweenState::SpanSeconds() const {
  return delaySeconds + durationSeconds * static_cast<double>(loops < 0 ? 1 : loops);
}

std::int64_t TweenState::LoopAt(double seconds) const {
  // Needs a duration above zero. With 0.5 s loops, a position of 1.4999999999 counts as loop 3,
  // not as the tail of loop 2.
  return static_cast<std::int64_t>(std::floor((seconds + kTimeEpsilonSeconds) / durationSeconds));
}

double TweenState::LoopProgressEased(double loopSeconds, std::int64_t loopIndex) const {
  double progress = durationSeconds > 0.0 ? std::clamp(loopSeconds / durationSeconds, 0.0, 1.0) : 1.0;
  // Reversed before easing, so the way back retraces the same curve: a quarter into an odd loop
  // eases 0.75.
  if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) progress = 1.0 - progress;
  const double eased = EaseProgress(ease, progress);
  // The result may exceed 1: loop 2 at eased 0.25 gives 2.25, which takes a value tween from 10 to
  // 20 on to 32.5.
  return loopType == LoopType::Incremental ? static_cast<double>(loopIndex) + eased : eased;
}

bool TweenState::CheckLink() {
  if (link.Alive()) return true;
  // The linked object is gone: stop without a word, since every callback may point into it.
  killed_ = true;
  ++generation_;
  return false;
}

bool TweenState::Interrupted(std::uint64_t generation) const { return killed_ || generation != generation_; }

void TweenState::EnsureStarted() {
  if (started_) return;
  started_ = true;
  body_->Start(*this);
}

void TweenState::Advance(double deltaSeconds) {
  if (!Active() || !CheckLink()) return;
  double dt = std::max(0.0, deltaSeconds);
  if (delayElapsedSeconds_ < delaySeconds) {
    delayElapsedSeconds_ += dt;
    if (delayElapsedSeconds_ + kTimeEpsilonSeconds < delaySeconds) return;
    // Time beyond the delay moves the tween in the same frame: with a 0.25 s delay, 0.2 s already
    // spent and a 0.1 s delta, 0.05 s is left.
    dt = std::max(0.0, delayElapsedSeconds_ - delaySeconds);
    delayElapsedSeconds_ = delaySeconds;
  } else if (started_ && dt <= 0.0) {
    return;  // nothing moved: don't overwrite what other writers set this frame
  }
  EnsureStarted();
  MoveTo(elapsedSeconds_ + dt, TotalSeconds());
}

void TweenState::Goto(double seconds) {
  if (killed_ || !CheckLink()) return;
  // A step whose time has not come must not read its start values yet; one already started is
  // clamped to 0 and shown there.
  if (seconds + kTimeEpsilonSeconds < 0.0 && !started_) return;
  const double target = std::clamp(seconds, 0.0, TotalSeconds());
  // Lets a step already standing at its end complete, as after ResetCompletion or with zero
  // length, where the position does not change.
  const bool completesNow = target + kTimeEpsilonSeconds >= TotalSeconds() && !completed_;
  if (started_ && target == elapsedSeconds_ && !completesNow) return;
  EnsureStarted();
  MoveTo(target, TotalSeconds());
}

void TweenState::Complete() {
  // A callback of the final move may ask for completion again; once is enough.
  if (!Active() || completing_ || !CheckLink()) return;
  ++generation_;  // a move in progress (this was called from its callback) stops where it is
  completing_ = true;
  delayElapsedSeconds_ = delaySeconds;
  EnsureStarted();
  double end = TotalSeconds();
  // With 2 s loops and 5 s elapsed, the current loop is 2 and the end becomes 6 s.
  if (std::isinf(end)) end = static_cast<double>(LoopAt(elapsedSeconds_) + 1) * durationSeconds;
  MoveTo(end, end);
  completing_ = false;
}

void TweenState::Kill(bool complete) {
  if (completing_) return;  // asked from a callback of the completion, which ends it anyway
  // Must come before killed_ is set, since Complete ignores a killed tween.
  if (complete) Complete();
  killed_ = true;
  ++generation_;
}

void TweenState::Restart() {
  if (killed_ || (completed_ && !nested_)) return;
  ++generation_;
  delayElapsedSeconds_ = 0.0;
  elapsedSeconds_ = 0.0;
  completed_ = false;
  // A body that has not started has no start values to show, so it is left alone.
  if (started_ && CheckLink()) body_->Rewind(*this);
}

void TweenState::Nest() {
  nested_ = true;
  delayElapsedSeconds_ = 0.0;
}

void TweenState::MoveTo(double seconds, double endSeconds) {
  const std::uint64_t generation = generation_;
  const bool reachesEnd = seconds + kTimeEpsilonSeconds >= endSeconds;
  const double target = reachesEnd ? endSeconds : seconds;
  const double loopSeconds = durationSeconds;
  if (loopSeconds > 0.0) {
    // The last loop ends exactly at the end, not at the start of one more loop.
    const std::int64_t lastLoop =
        reachesEnd ? std::max<std::int64_t>(0, std::llround(endSeconds / loopSeconds) - 1) : LoopAt(target);
    if (target > elapsedSeconds_) {
      // Crossed loop ends are rendered one by one, even in a long frame: going from 0.5 to 2.25
      // with 1 s loops shows the ends of loops 0 and 1, then loop 2 at 0.25. Moving backwards
      // skips this.
      for (std::int64_t loop = LoopAt(elapsedSeconds_); loop < lastLoop; ++loop) {
        body_->Render(*this, loopSeconds, loop);
        if (Interrupted(generation)) return;
        elapsedSeconds_ = static_cast<double>(loop + 1) * loopSeconds;
        body_->BeginLoop(*this, loop + 1);
        if (Interrupted(generation)) return;
      }
    }
    // Stored before rendering, so that a restart made from the setter is not overwritten with the
    // old position.
    elapsedSeconds_ = target;
    body_->Render(*this, std::max(0.0, target - static_cast<double>(lastLoop) * loopSeconds), lastLoop);
  } else {
    elapsedSeconds_ = 0.0;
    body_->Render(*this, 0.0, 0);
  }
  if (Interrupted(generation) || !CheckLink()) return;
  Fire(onUpdate);
  if (Interrupted(generation) || !reachesEnd || completed_ || !CheckLink()) return;
  // Set before the callback runs, so a top-level handle used inside it already finds the tween
  // finished.
  completed_ = true;
  Fire(onComplete);
}

}  // namespace stage::detail
