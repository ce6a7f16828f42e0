/*
 * Passes calls made on a tween handle to the shared state, which the handle only points to weakly.
 * Live locks that pointer for the length of one call, and a call that gets null changes nothing.
 * Most settings and Kill go through Live, so they also reach the steps of a sequence; pausing,
 * playing, restarting, completing and manual updates go through LiveTopLevel, which refuses steps
 * with a warning.
 */
#include "stage/tween/Tween.h"

#include <algorithm>
#include <string>

#include "stage/base/Log.h"
#include "stage/tween/Sequence.h"

namespace stage {

template <typename Self>
std::shared_ptr<detail::TweenState> TweenControls<Self>::Live() const {
  auto state = state_.lock();
  // A completed step still counts as live, because its sequence may play it again in a later loop;
  // a completed top-level tween does not.
  if (state == nullptr || state->Killed() || (!state->Active() && !state->Nested())) return nullptr;
  return state;
}

template <typename Self>
std::shared_ptr<detail::TweenState> TweenControls<Self>::LiveTopLevel(const char* action) const {
  auto state = Live();
  if (state != nullptr && state->Nested()) {
    Log::Warning(std::string("A step of a sequence follows the sequence's clock; ignored: ") + action);
    return nullptr;
  }
  return state;
}

template <typename Self>
Self& TweenControls<Self>::SetEase(Ease ease) {
  if (auto state = Live()) state->ease = ease;
  return Me();
}

template <typename Self>
Self& TweenControls<Self>::SetIgnoreTimeScale(bool ignoreTimeScale) {
  if (auto state = Live()) state->ignoreTimeScale = ignoreTimeScale;
  return Me();
}

template <typename Self>
Self& TweenControls<Self>::SetDelay(double delaySeconds) {
  if (auto state = Live()) state->delaySeconds = std::max(0.0, delaySeconds);
  return Me();
}

template <typename Self>
Self& TweenControls<Self>::SetLoops(int count, LoopType loopType) {
  if (auto state = Live()) {
    // Any negative count becomes -1 and 0 becomes 1, so -3 is stored as -1 and the stored count is
    // either -1 or at least 1.
    state->loops = count < 0 ? -1 : std::max(1, count);
    state->loopType = loopType;
  }
  return Me();
}

template <typename Self>
Self& TweenControls<Self>::SetRelative(bool relative) {
  if (auto state = Live()) state->relative = relative;
  return Me();
}

template <typename Self>
Self& TweenControls<Self>::OnUpdate(std::function<void()> callback) {
  if (auto state = Live()) state->onUpdate = detail::TweenState::MakeCallback(std::move(callback));
  return Me();
}

template <typename Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> callback) {
  if (auto state = Live()) state->onComplete = detail::TweenState::MakeCallback(std::move(callback));
  return Me();
}

template <typename Self>
Self& TweenControls<Self>::SetTarget(const void* targetKey, Liveness life) {
  if (auto state = Live()) {
    state->targetKey = targetKey;
    // This is the same field SetLink writes, so the later of the two calls decides what the tween
    // dies with.
    state->link = std::move(life);
  }
  return Me();
}

template <typename Self>
Self& TweenControls<Self>::SetLink(Liveness life) {
  if (auto state = Live()) state->link = std::move(life);
  return Me();
}

template <typename Self>
Self& TweenControls<Self>::SetManualUpdate(bool manual) {
  if (auto state = LiveTopLevel("SetManualUpdate")) state->manualUpdate = manual;
  return Me();
}

template <typename Self>
Self& TweenControls<Self>::Pause() {
  if (auto state = LiveTopLevel("Pause")) state->playing = false;
  return Me();
}

template <typename Self>
Self& TweenControls<Self>::Play() {
  if (auto state = LiveTopLevel("Play")) state->playing = true;
  return Me();
}

template <typename Self>
Self& TweenControls<Self>::Restart() {
  // A completed top-level tween is no longer live, so only one that is still running or paused can
  // be restarted.
  if (auto state = LiveTopLevel("Restart")) {
    state->playing = true;
    state->Restart();
  }
  return Me();
}

template <typename Self>
void TweenControls<Self>::ManualUpdate(double deltaSeconds) {
  auto state = LiveTopLevel("ManualUpdate");
  if (state == nullptr) return;
  if (!state->manualUpdate) {
    // The manager moves it already; a second clock would run it twice as fast.
    Log::Warning("ManualUpdate on a tween the manager updates; call SetManualUpdate first");
    return;
  }
  // A paused tween drops the delta; it is not saved up for the next Play.
  if (state->playing) state->Advance(deltaSeconds);
}

template <typename Self>
void TweenControls<Self>::Kill(bool complete) {
  if (auto state = Live()) state->Kill(complete);
}

template <typename Self>
void TweenControls<Self>::Complete() {
  if (auto state = LiveTopLevel("Complete")) state->Complete();
}

template <typename Self>
bool TweenControls<Self>::IsActive() const {
  const auto state = state_.lock();
  // A completed step gives false here, although the setters still reach it.
  return state != nullptr && state->Active();
}

template <typename Self>
bool TweenControls<Self>::IsPlaying() const {
  const auto state = state_.lock();
  return state != nullptr && state->Active() && state->playing;
}

// The member bodies are defined in this source file, so a new handle type needs its own
// instantiation here or its calls fail to link.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

}  // namespace stage
