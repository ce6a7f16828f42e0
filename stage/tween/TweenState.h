// The shared state behind a tween handle, and the clock logic every tween and sequence shares:
// delay, loops, completion and the checks that keep callbacks away from dead targets.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "stage/base/Liveness.h"
#include "stage/tween/Ease.h"

namespace stage {

enum class LoopType {
  Restart,      // every loop plays from the start again
  Yoyo,         // every other loop plays backwards
  Incremental,  // every loop continues from where the previous one ended
};

namespace detail {

class TweenState;

// What a tween moves. Render may be called with the same time more than once and must be a pure
// function of the start values read in Start.
class TweenBody {
 public:
  virtual ~TweenBody() = default;
  // The tween begins after its delay: read start values here, not at creation.
  virtual void Start(TweenState& /*state*/) {}
  // Shows the state `loopSeconds` into loop `loopIndex` (0-based).
  virtual void Render(TweenState& state, double loopSeconds, std::int64_t loopIndex) = 0;
  // A new loop begins (sequences reset their per-loop bookkeeping here).
  virtual void BeginLoop(TweenState& /*state*/, std::int64_t /*loopIndex*/) {}
  // Back to the very start, for a restart.
  virtual void Rewind(TweenState& state) { Render(state, 0.0, 0); }
  // Kills nested tweens that move `targetKey`; plain tweens have none.
  virtual void KillNested(const void* /*targetKey*/, bool /*complete*/) {}
};

// Time positions closer than this count as equal, so that sums of frame deltas such as ten
// frames of 0.1 s reach a 1 s mark in the frame where they should.
inline constexpr double kTimeEpsilonSeconds = 1e-9;

// Held by a shared pointer, so a callback that kills or replaces a callback mid-call is safe.
using Callback = std::shared_ptr<const std::function<void()>>;

class TweenState final {
 public:
  TweenState(std::unique_ptr<TweenBody> body, double durationSeconds, bool ignoreTimeScale);

  // Moves the tween on by `deltaSeconds` of its own clock (the delay first).
  void Advance(double deltaSeconds);
  // Jumps to the position `seconds` after the delay; used by sequences, which own their steps'
  // time. Earlier positions render without firing completion.
  void Goto(double seconds);
  // Jumps to the end (for endless loops, the end of the current loop) and fires completion.
  void Complete();
  // Stops for good; with `complete`, first jumps to the end as Complete does.
  void Kill(bool complete);
  // Back to the start, delay included; start values read earlier are kept.
  void Restart();
  // A sequence takes over this tween's clock; it is dropped by the manager.
  void Nest();

  [[nodiscard]] bool Active() const { return !killed_ && !completed_; }
  [[nodiscard]] bool Started() const { return started_; }
  [[nodiscard]] bool Nested() const { return nested_; }
  [[nodiscard]] bool Killed() const { return killed_; }
  // Delay plus every loop; endless loops count once.
  [[nodiscard]] double SpanSeconds() const;
  [[nodiscard]] double LoopProgressEased(double loopSeconds, std::int64_t loopIndex) const;
  // Within a sequence: a new loop of the parent lets the step play and complete again.
  void ResetCompletion() { completed_ = false; }
  [[nodiscard]] TweenBody& Body() { return *body_; }
  // Changes whenever the tween is moved from outside (killed, restarted, completed), so a walk over
  // its steps can tell that a callback has done so.
  [[nodiscard]] std::uint64_t Generation() const { return generation_; }

  [[nodiscard]] static Callback MakeCallback(std::function<void()> callback);
  static void Fire(const Callback& callback);

  double durationSeconds = 0.0;
  double delaySeconds = 0.0;
  Ease ease = kDefaultEase;
  std::int64_t loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  bool ignoreTimeScale = false;
  bool manualUpdate = false;
  bool relative = false;
  bool playing = true;
  const void* targetKey = nullptr;
  Liveness link;
  Callback onUpdate;
  Callback onComplete;

 private:
  // Renders every loop end between the current position and `seconds`, then `seconds` itself;
  // `endSeconds` is where the tween completes.
  void MoveTo(double seconds, double endSeconds);
  [[nodiscard]] double TotalSeconds() const;
  [[nodiscard]] std::int64_t LoopAt(double seconds) const;
  [[nodiscard]] bool Interrupted(std::uint64_t generation) const;
  [[nodiscard]] bool CheckLink();
  void EnsureStarted();

  std::unique_ptr<TweenBody> body_;
  double delayElapsedSeconds_ = 0.0;
  double elapsedSeconds_ = 0.0;
  std::uint64_t generation_ = 0;  // bumped by anything that moves the tween from outside
  bool started_ = false;
  bool completed_ = false;
  bool completing_ = false;
  bool killed_ = false;
  bool nested_ = false;
};

}  // namespace detail
}  // namespace stage
