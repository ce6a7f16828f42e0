/*
 * Plays a list of timed steps as the body of a single tween state. The Sequence handle checks that
 * the state may still change, then places each step in the SequenceBody and copies the new loop
 * length back to the state. During playback Render turns the loop time into a local time for each
 * step and moves the nested tweens with Goto, while callback steps fire at most once between
 * resets. BeginLoop and Rewind prepare the steps for another pass.
 */
#include "stage/tween/Sequence.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "stage/base/Log.h"
#include "stage/tween/TweenManager.h"

namespace stage {

namespace {

using detail::TweenState;

class SequenceBody final : public detail::TweenBody {
 public:
  // Returns the new length of one loop.
  double Add(std::shared_ptr<TweenState> tween, detail::Callback callback, double startSeconds) {
    // Taken once, here, so the step's span must be final before Add is called. A callback step has
    // no length.
    const double span = tween ? tween->SpanSeconds() : 0.0;
    steps_.push_back(Step{std::move(tween), std::move(callback), startSeconds, false});
    lastStartSeconds_ = startSeconds;
    // A step may end before the current end. In an empty sequence, appending 2 s and joining 1 s
    // starts both at 0 and keeps the length at 2.
    durationSeconds_ = std::max(durationSeconds_, startSeconds + span);
    return durationSeconds_;
  }

  double AppendInterval(double seconds) {
    // The gap counts as the last step: with length 2, an interval of 1 makes a following Join
    // start at 2 and a following Append at 3.
    lastStartSeconds_ = durationSeconds_;
    durationSeconds_ += seconds;
    return durationSeconds_;
  }

  double PrependInterval(double seconds) {
    for (Step& step : steps_) step.startSeconds += seconds;
    lastStartSeconds_ += seconds;
    durationSeconds_ += seconds;
    return durationSeconds_;
  }

  [[nodiscard]] double EndSeconds() const { return durationSeconds_; }
  [[nodiscard]] double LastStartSeconds() const { return lastStartSeconds_; }

  void Render(TweenState& state, double loopSeconds, std::int64_t loopIndex) override {
    // Visiting a step can run a callback that kills the state or changes its generation. The
    // remaining steps are then skipped, since loopSeconds no longer applies to them.
    const std::uint64_t generation = state.Generation();
    const auto interrupted = [&] { return state.Killed() || state.Generation() != generation; };
    // Played backwards, later steps go first, so the earliest step has the last word.
    if (state.loopType == LoopType::Yoyo && loopIndex % 2 == 1) {
      // Mirrors the time: in a 3 s loop, 1 s into the way back shows the steps as they were at 2
      // s.
      const double seconds = durationSeconds_ - loopSeconds;
      for (auto step = steps_.rbegin(); step != steps_.rend() && !interrupted(); ++step) Visit(*step, seconds, false);
    } else {
      for (std::size_t i = 0; i < steps_.size() && !interrupted(); ++i) Visit(steps_[i], loopSeconds, true);
    }
  }

  // An odd yoyo loop changes nothing here, so the way back begins from where the forward loop left
  // the steps.
  void BeginLoop(TweenState& state, std::int64_t loopIndex) override {
    if (state.loopType != LoopType::Yoyo) {
      Rewind(state);
    } else if (loopIndex % 2 == 0) {
      ResetLoop();  // steps complete again going forwards, never on the way back
    }
  }

  void Rewind(TweenState& /*state*/) override {
    // Newest first, so each property ends at the start value of its earliest step.
    for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
      if (step->tween) step->tween->Restart();
    }
    ResetLoop();
  }

  void KillNested(const void* targetKey, bool complete) override {
    for (Step& step : steps_) {
      if (!step.tween) continue;
      // A matching step is killed whole; otherwise the search goes down into its body, which
      // reaches steps of nested sequences.
      if (step.tween->targetKey == targetKey) {
        step.tween->Kill(complete);
      } else {
        step.tween->Body().KillNested(targetKey, complete);
      }
    }
  }

 private:
  struct Step {
    std::shared_ptr<TweenState> tween;  // or, for a callback step, null
    detail::Callback callback;
    double startSeconds = 0.0;
    bool fired = false;
  };

  static void Visit(Step& step, double seconds, bool forward) {
    if (step.tween) {
      // Local time with the step's own delay taken off, negative while it has yet to begin: start
      // 2 and delay 0.5 give 0.5 at 3 s and -0.3 at 2.2 s.
      step.tween->Goto(seconds - step.startSeconds - step.tween->delaySeconds);
    } else if (forward && !step.fired && seconds + detail::kTimeEpsilonSeconds >= step.startSeconds) {
      // Set before the call, so a callback that leads back to this step does not fire it again.
      step.fired = true;
      TweenState::Fire(step.callback);
    }
  }

  // Clears the completion marks without moving any tween, unlike Rewind.
  void ResetLoop() {
    for (Step& step : steps_) {
      step.fired = false;
      if (step.tween) step.tween->ResetCompletion();
    }
  }

  std::vector<Step> steps_;
  double durationSeconds_ = 0.0;
  double lastStartSeconds_ = 0.0;
};

// The cast is unchecked. It holds because Create, which always supplies a SequenceBody, is where a
// non-empty Sequence gets its state, and the constructor taking a state is private.
SequenceBody& BodyOf(TweenState& state) { return static_cast<SequenceBody&>(state.Body()); }

}  // namespace

Sequence Sequence::Create() { return Sequence(TweenManager::Main().Add(std::make_unique<SequenceBody>(), 0.0)); }

// A dead or empty handle gives null silently; only a started or nested sequence logs a warning.
std::shared_ptr<TweenState> Sequence::Editable() const {
  auto state = Live();
  if (state == nullptr) return nullptr;
  if (state->Started() || state->Nested()) {
    Log::Warning("A sequence that has started or is itself a step cannot take more steps");
    return nullptr;
  }
  return state;
}

Sequence& Sequence::Add(const std::shared_ptr<TweenState>& step, Placement placement, double atSeconds) {
  const auto state = Editable();
  if (state == nullptr) return *this;
  if (step == nullptr || step == state || step->Started() || step->Nested()) {
    Log::Warning("Only a live tween that has not started and belongs to no sequence can become a step");
    return *this;
  }
  // Must come before body.Add reads the span, because an endless step has no finite length to
  // place later steps after.
  if (step->loops < 0) step->loops = 1;
  // Marks the step as taken, so the check above refuses it for a second sequence.
  step->Nest();
  SequenceBody& body = BodyOf(*state);
  const double startSeconds = placement == Placement::End        ? body.EndSeconds()
                              : placement == Placement::WithLast ? body.LastStartSeconds()
                                                                 : std::max(0.0, atSeconds);
  state->durationSeconds = body.Add(step, nullptr, startSeconds);
  return *this;
}

Sequence& Sequence::Append(const Tween& tween) { return Add(tween.StateForSequence(), Placement::End, 0.0); }

Sequence& Sequence::Append(const Sequence& sequence) { return Add(sequence.Live(), Placement::End, 0.0); }

Sequence& Sequence::Join(const Tween& tween) { return Add(tween.StateForSequence(), Placement::WithLast, 0.0); }

Sequence& Sequence::Insert(double atSeconds, const Tween& tween) {
  return Add(tween.StateForSequence(), Placement::At, atSeconds);
}

Sequence& Sequence::AppendInterval(double seconds) {
  // A negative interval counts as zero, so the sequence can't shrink below its steps.
  if (const auto state = Editable()) state->durationSeconds = BodyOf(*state).AppendInterval(std::max(0.0, seconds));
  return *this;
}

Sequence& Sequence::PrependInterval(double seconds) {
  if (const auto state = Editable()) state->durationSeconds = BodyOf(*state).PrependInterval(std::max(0.0, seconds));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (const auto state = Editable()) {
    SequenceBody& body = BodyOf(*state);
    state->durationSeconds = body.Add(nullptr, TweenState::MakeCallback(std::move(callback)), body.EndSeconds());
  }
  return *this;
}

double Sequence::DurationSeconds() const {
  const auto state = Live();
  return state ? state->durationSeconds : 0.0;
}

}  // namespace stage
