// Runs every tween: one list, advanced once per frame in creation order, so where several tweens
// write one property the newest one wins.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "stage/base/Event.h"

namespace stage {

class Engine;

namespace detail {
class TweenBody;
class TweenState;
}  // namespace detail

class TweenManager final {
 public:
  // The manager the builders and the engine use.
  [[nodiscard]] static TweenManager& Main();

  // Each tween reads the delta of its own clock. Tweens created during an update (by a callback)
  // first move in the next one, so a completion never fires in the frame that created its tween.
  void Update(double scaledDeltaSeconds, double unscaledDeltaSeconds);
  // Runs Update in the engine's tween phase of every frame, until attached elsewhere.
  void AttachTo(Engine& engine);

  // Kills without completing. Safe from inside any tween callback.
  void KillAll();
  // Kills the tweens (and the steps of sequences) whose target is `targetKey`.
  void Kill(const void* targetKey, bool complete = false);

  // Whether tweens created from now on ignore the time scale; tweens that exist keep their clock.
  void SetDefaultIgnoreTimeScale(bool ignoreTimeScale) { defaultIgnoreTimeScale_ = ignoreTimeScale; }
  [[nodiscard]] bool DefaultIgnoreTimeScale() const { return defaultIgnoreTimeScale_; }

  // Tweens still alive, nested steps not counted.
  [[nodiscard]] std::size_t ActiveCount() const;

  // For the builders: registers a new tween that starts moving at the next update.
  [[nodiscard]] std::shared_ptr<detail::TweenState> Add(std::unique_ptr<detail::TweenBody> body,
                                                        double durationSeconds);

 private:
  void MergeAndPrune();
  template <typename Fn>
  void ForEachLive(Fn&& fn) const;

  // Pending tweens join at the next update, which keeps `tweens_` unchanged while it is walked.
  std::vector<std::shared_ptr<detail::TweenState>> tweens_;
  std::vector<std::shared_ptr<detail::TweenState>> pending_;
  int updateDepth_ = 0;
  bool defaultIgnoreTimeScale_ = false;
  ScopedConnection engineConnection_;
};

}  // namespace stage
