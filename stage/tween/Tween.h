// Handles to running tweens. A handle is a cheap copy that does nothing once its tween has died,
// so it can be kept across frames and used after the tween completed or its target was destroyed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "stage/base/Liveness.h"
#include "stage/tween/Ease.h"
#include "stage/tween/TweenState.h"

namespace stage {

// The controls shared by single tweens and sequences; setters return the handle for chaining.
template <typename Self>
class TweenControls {
 public:
  Self& SetEase(Ease ease);
  Self& SetIgnoreTimeScale(bool ignoreTimeScale);
  // Read when the tween starts; later changes do nothing.
  Self& SetDelay(double delaySeconds);
  // -1 (or any negative count) loops without end; 0 is one loop.
  Self& SetLoops(int count, LoopType loopType = LoopType::Restart);
  // The end value becomes an offset from the value the tween starts from.
  Self& SetRelative(bool relative = true);
  Self& OnUpdate(std::function<void()> callback);
  Self& OnComplete(std::function<void()> callback);
  // `targetKey` is what TweenManager::Kill(targetKey) matches; the tween dies with `life`.
  Self& SetTarget(const void* targetKey, Liveness life);
  // Killed silently (no callback) once `life` has died.
  Self& SetLink(Liveness life);
  // Left alone by the manager's update; moved only by ManualUpdate.
  Self& SetManualUpdate(bool manual = true);

  Self& Pause();
  Self& Play();
  // Back to the start, delay included.
  Self& Restart();
  void ManualUpdate(double deltaSeconds);

  // Killing runs no completion callback unless `complete`.
  void Kill(bool complete = false);
  // Jumps to the end value and runs the completion callback; an endless tween completes at the
  // end of its current loop.
  void Complete();

  [[nodiscard]] bool IsActive() const;
  [[nodiscard]] bool IsPlaying() const;

 protected:
  TweenControls() = default;
  explicit TweenControls(std::weak_ptr<detail::TweenState> state) : state_(std::move(state)) {}
  // A live state, or null once the tween has died.
  [[nodiscard]] std::shared_ptr<detail::TweenState> Live() const;
  // A live state that is not a step of a sequence (whose clock belongs to the sequence).
  [[nodiscard]] std::shared_ptr<detail::TweenState> LiveTopLevel(const char* action) const;
  [[nodiscard]] const std::weak_ptr<detail::TweenState>& State() const { return state_; }

 private:
  Self& Me() { return static_cast<Self&>(*this); }
  std::weak_ptr<detail::TweenState> state_;
};

class Tween final : public TweenControls<Tween> {
 public:
  // An empty handle: every call does nothing.
  Tween() = default;
  explicit Tween(std::weak_ptr<detail::TweenState> state) : TweenControls(std::move(state)) {}

  // For sequences: the state behind the handle (null once dead).
  [[nodiscard]] std::shared_ptr<detail::TweenState> StateForSequence() const { return Live(); }
};

}  // namespace stage
