// A timeline of tweens, intervals and callbacks played as one tween. Steps are ordinary tweens
// handed over before they start: from then on only the sequence moves them. A step's settings
// (delay, loops) are read when it is added; a step that loops endlessly plays one loop.
// A step whose link dies is dropped silently and the sequence plays on; link the sequence itself to
// whatever its callbacks touch. Restart loops put every step back to its start values first;
// incremental loops of a sequence play like restart loops; its ease is not used (each step has its
// own). Callback steps run going forwards only.
#pragma once

#include <functional>

#include "stage/tween/Tween.h"

namespace stage {

class Sequence final : public TweenControls<Sequence> {
 public:
  // An empty handle: every call does nothing.
  Sequence() = default;
  // A new empty sequence on the main manager; like any tween it starts at the next update.
  [[nodiscard]] static Sequence Create();

  // At the current end.
  Sequence& Append(const Tween& tween);
  Sequence& Append(const Sequence& sequence);
  // Alongside the step added last.
  Sequence& Join(const Tween& tween);
  // At `atSeconds` from the start, overlapping whatever plays there.
  Sequence& Insert(double atSeconds, const Tween& tween);
  Sequence& AppendInterval(double seconds);
  // Moves every step later by `seconds`.
  Sequence& PrependInterval(double seconds);
  Sequence& AppendCallback(std::function<void()> callback);

  // One loop, without the sequence's own delay.
  [[nodiscard]] double DurationSeconds() const;
  [[nodiscard]] Tween AsTween() const { return Tween(State()); }

 private:
  explicit Sequence(std::weak_ptr<detail::TweenState> state) : TweenControls(std::move(state)) {}
  enum class Placement { End, WithLast, At };
  Sequence& Add(const std::shared_ptr<detail::TweenState>& step, Placement placement, double atSeconds);
  // The sequence's state if steps may still be added to it.
  [[nodiscard]] std::shared_ptr<detail::TweenState> Editable() const;
};

}  // namespace stage
