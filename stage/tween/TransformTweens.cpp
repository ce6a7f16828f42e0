/*
 * Builds tweens that read and write a transform's position, scale or rotation. Each function pairs
 * a getter and a setter with one of the generic tween factories, then passes the result through
 * Bind, which sets the target and the lifetime link. The lambdas hold the transform by reference
 * and own nothing, so a tween made here must not skip Bind.
 */
#include "stage/tween/TransformTweens.h"

#include <utility>

#include "stage/core/Object.h"
#include "stage/core/Transform.h"
#include "stage/tween/Tweens.h"

namespace stage {

namespace {

Tween Bind(Tween tween, Transform& transform) {
  // The transform's address is the key for finding the tween, while UseLife ties it to the
  // object's current use. Both are needed: the address alone says nothing about whether the
  // transform still exists.
  tween.SetTarget(&transform, transform.GetObject().UseLife());
  return tween;
}

// The world position as getter and setter. The tween's link guarantees the transform is alive
// whenever they run.
auto WorldGet(Transform& transform) {
  return [&transform] { return transform.Position(); };
}
auto WorldSet(Transform& transform) {
  return [&transform](Vector3 position) { transform.SetPosition(position); };
}
auto LocalGet(Transform& transform) {
  return [&transform] { return transform.LocalPosition(); };
}

// Tweens one component of a local vector property, leaving the others as they are each frame.
template <typename Get, typename Set, typename Field>
Tween TweenLocalComponent(Transform& transform, Get get, Set set, Field field, float to, double seconds) {
  // The member pointers choose the property and its component, so one helper serves position and
  // angle tweens alike.
  return Bind(TweenFloat([&transform, get, field] { return (transform.*get)().*field; },
                         [&transform, get, set, field](float value) {
                           // Reads the whole vector afresh on every write. With an X and a Y tween
                           // running together, writing x = 5 keeps the y that the other tween has
                           // just set; a vector stored at creation would undo it.
                           Vector3 vector = (transform.*get)();
                           vector.*field = value;
                           (transform.*set)(vector);
                         },
                         to, seconds),
              transform);
}

}  // namespace

Tween TweenMove(Transform& transform, Vector3 to, double seconds) {
  return Bind(TweenVec3<Vector3>(WorldGet(transform), WorldSet(transform), to, seconds), transform);
}

Tween TweenLocalMove(Transform& transform, Vector3 to, double seconds) {
  return Bind(
      TweenVec3<Vector3>(
          LocalGet(transform), [&transform](Vector3 position) { transform.SetLocalPosition(position); }, to, seconds),
      transform);
}

Tween TweenLocalMoveX(Transform& transform, float x, double seconds) {
  // The getter and setter must name the same property, since the helper writes back the components
  // it has read.
  return TweenLocalComponent(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vector3::x, x,
                             seconds);
}

Tween TweenLocalMoveY(Transform& transform, float y, double seconds) {
  return TweenLocalComponent(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vector3::y, y,
                             seconds);
}

Tween TweenScale(Transform& transform, Vector3 to, double seconds) {
  return Bind(TweenVec3<Vector3>([&transform] { return transform.LocalScale(); },
                                 [&transform](Vector3 scale) { transform.SetLocalScale(scale); }, to, seconds),
              transform);
}

Tween TweenScale(Transform& transform, float uniform, double seconds) {
  // Goes through the vector overload, which already binds the tween.
  return TweenScale(transform, Vector3{uniform, uniform, uniform}, seconds);
}

Tween TweenRotateZ(Transform& transform, float degrees, double seconds) {
  // Changes only z of the Euler angles; x and y are read and written back with it.
  return TweenLocalComponent(transform, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, &Vector3::z,
                             degrees, seconds);
}

Tween TweenJump(Transform& transform, Vector3 end, double power, int jumps, double seconds) {
  // The explicit <Vector3> selects the template factory; without it the name could also mean this
  // function's own overload.
  return Bind(TweenJump<Vector3>(WorldGet(transform), WorldSet(transform), end, power, jumps, seconds), transform);
}

Tween TweenPath(Transform& transform, std::vector<Vector3> points, double seconds) {
  // The points were taken by value, so they can be moved on without touching the caller's list.
  return Bind(TweenPath<Vector3>(WorldGet(transform), WorldSet(transform), std::move(points), seconds), transform);
}

}  // namespace stage
