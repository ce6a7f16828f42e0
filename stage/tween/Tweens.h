// The tween builders. Each returns a handle to a tween that is already running on the main manager
// (it starts moving at the next update); chain the handle's setters to configure it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "stage/tween/ColorRgba.h"
#include "stage/tween/Tween.h"
#include "stage/tween/TweenBodies.h"

namespace stage {

namespace detail {
// Registers `body` with the main manager.
[[nodiscard]] Tween StartTween(std::unique_ptr<TweenBody> body, double seconds);

template <typename T>
Tween TweenThrough(std::function<T()> getter, std::function<void(T)> setter, T to, double seconds) {
  return StartTween(std::make_unique<ValueBody<T>>(std::move(getter), std::move(setter), std::move(to)), seconds);
}
}  // namespace detail

// From the value the getter gives when the tween starts, to `to`.
Tween TweenFloat(std::function<float()> getter, std::function<void(float)> setter, float to, double seconds);
Tween TweenInt(std::function<int()> getter, std::function<void(int)> setter, int to, double seconds);

template <detail::Vector3Like V>
Tween TweenVec3(std::type_identity_t<std::function<V()>> getter, std::type_identity_t<std::function<void(V)>> setter,
                V to, double seconds) {
  return detail::TweenThrough<V>(std::move(getter), std::move(setter), std::move(to), seconds);
}

template <detail::ColorLike C = ColorRgba>
Tween TweenColor(std::type_identity_t<std::function<C()>> getter, std::type_identity_t<std::function<void(C)>> setter,
                 C to, double seconds) {
  return detail::TweenThrough<C>(std::move(getter), std::move(setter), std::move(to), seconds);
}

// From `from` to `to`, handing every step's value to `onValue`.
Tween TweenValue(float from, float to, double seconds, std::function<void(float)> onValue);
Tween TweenValueInt(int from, int to, double seconds, std::function<void(int)> onValue);

// Calls `callback` after `seconds` (by the global default clock unless told). Killing it without
// completing cancels the call.
Tween DelayedCall(double seconds, std::function<void()> callback, std::optional<bool> ignoreTimeScale = std::nullopt);

// `jumps` hops of height `power` from the current position to `end` (linear by default: the arcs
// peak half-way through each hop's time).
template <detail::Vector3Like V>
Tween TweenJump(std::type_identity_t<std::function<V()>> getter, std::type_identity_t<std::function<void(V)>> setter,
                V end, double power, int jumps, double seconds) {
  Tween tween = detail::StartTween(
      std::make_unique<detail::JumpBody<V>>(std::move(getter), std::move(setter), end, power, jumps), seconds);
  tween.SetEase(Ease::Linear);
  return tween;
}

// Through `points` in order, from the current position, in straight segments.
template <detail::Vector3Like V>
Tween TweenPath(std::type_identity_t<std::function<V()>> getter, std::type_identity_t<std::function<void(V)>> setter,
                std::vector<V> points, double seconds) {
  return detail::StartTween(
      std::make_unique<detail::PathBody<V>>(std::move(getter), std::move(setter), std::move(points)), seconds);
}

}  // namespace stage
