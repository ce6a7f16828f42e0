/*
 * Builds the ready-made tweens on top of StartTween, which gives a body to the main manager and
 * wraps the result in a handle. The manager's list keeps the tween alive, so the caller may
 * discard the handle.
 */
#include "stage/tween/Tweens.h"

#include "stage/tween/TweenManager.h"

namespace stage {

namespace {

// A tween that only keeps time: delayed calls.
class IdleBody final : public detail::TweenBody {
 public:
  void Render(detail::TweenState& /*state*/, double /*loopSeconds*/, std::int64_t /*loopIndex*/) override {}
};

}  // namespace

Tween detail::StartTween(std::unique_ptr<TweenBody> body, double seconds) {
  return Tween(TweenManager::Main().Add(std::move(body), seconds));
}

Tween TweenFloat(std::function<float()> getter, std::function<void(float)> setter, float to, double seconds) {
  return detail::TweenThrough<float>(std::move(getter), std::move(setter), to, seconds);
}

Tween TweenInt(std::function<int()> getter, std::function<void(int)> setter, int to, double seconds) {
  return detail::TweenThrough<int>(std::move(getter), std::move(setter), to, seconds);
}

Tween TweenValue(float from, float to, double seconds, std::function<void(float)> onValue) {
  // The start is a captured copy, so nothing outside is read when the tween starts after a delay.
  return TweenFloat([from] { return from; }, std::move(onValue), to, seconds);
}

Tween TweenValueInt(int from, int to, double seconds, std::function<void(int)> onValue) {
  return TweenInt([from] { return from; }, std::move(onValue), to, seconds);
}

Tween DelayedCall(double seconds, std::function<void()> callback, std::optional<bool> ignoreTimeScale) {
  Tween tween = detail::StartTween(std::make_unique<IdleBody>(), seconds);
  // The callback takes the tween's only completion slot, so calling OnComplete on the returned
  // handle replaces it. Even with 0 seconds it waits for an update.
  tween.OnComplete(std::move(callback));
  // Without a value, the tween keeps the clock the manager's default gave it at creation.
  if (ignoreTimeScale.has_value()) tween.SetIgnoreTimeScale(*ignoreTimeScale);
  return tween;
}

}  // namespace stage
