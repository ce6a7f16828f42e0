/*
 * Builds each tween from a getter and a setter that hold the component by reference, then binds it
 * to that component through Bind. The binding is what keeps the references valid, so every
 * shortcut here goes through it, directly or by way of TweenVector2.
 */
#include "stage/ui/UiTweens.h"

#include "stage/tween/Tweens.h"
#include "stage/ui/CanvasGroup.h"
#include "stage/ui/Graphic.h"
#include "stage/ui/RectTransform.h"

namespace stage {
namespace {

Tween Bind(Tween tween, const Component& target) {
  // The address identifies the tween's target for killing by component; the liveness ends the
  // tween when the component is destroyed, before the captured reference could dangle.
  tween.SetTarget(&target, target.Life());
  return tween;
}

// A 2D property tweened through the 3D value tween (z unused).
template <typename Get, typename Set>
Tween TweenVector2(const Component& target, Get get, Set set, Vector2 to, double seconds) {
  // Get and set are copied into the new lambdas, since the caller's are temporaries that are gone
  // before the tween first runs.
  return Bind(TweenVec3<Vector3>(
                  [get] {
                    const Vector2 v = get();
                    return Vector3{v.x, v.y, 0.0F};
                  },
                  [set](Vector3 v) {
                    set(Vector2{v.x, v.y});
                  },
                  Vector3{to.x, to.y, 0.0F}, seconds),
              target);
}

}  // namespace

Tween TweenAlpha(CanvasGroup& group, float to, double seconds) {
  return Bind(TweenFloat([&group] { return group.Alpha(); }, [&group](float a) { group.SetAlpha(a); }, to, seconds),
              group);
}

Tween TweenAlpha(Graphic& graphic, float to, double seconds) {
  return Bind(TweenFloat([&graphic] { return graphic.GetColor().a; }, [&graphic](float a) { graphic.SetAlpha(a); }, to,
                         seconds),
              graphic);
}

Tween TweenColor(Graphic& graphic, const Color& to, double seconds) {
  // The explicit template argument selects the generic colour tween from Tweens.h; this function
  // is no template, so the call does not recurse.
  return Bind(TweenColor<Color>([&graphic] { return graphic.GetColor(); },
                                [&graphic](Color color) { graphic.SetColor(color); }, to, seconds),
              graphic);
}

// Writes both axes on each step, so it competes with a single-axis tween running on the same
// rectangle.
Tween TweenAnchorPos(RectTransform& rect, Vector2 to, double seconds) {
  return TweenVector2(
      rect, [&rect] { return rect.AnchoredPosition(); }, [&rect](Vector2 p) { rect.SetAnchoredPosition(p); }, to,
      seconds);
}

Tween TweenAnchorPosX(RectTransform& rect, float x, double seconds) {
  return Bind(TweenFloat([&rect] { return rect.AnchoredPosition().x; },
                         [&rect](float value) {
                           // The other axis is read at each write, not when the tween is made: if
                           // a Y tween has reached 20 when this one writes 50, the position
                           // becomes {50, 20}.
                           rect.SetAnchoredPosition({value, rect.AnchoredPosition().y});
                         },
                         x, seconds),
              rect);
}

Tween TweenAnchorPosY(RectTransform& rect, float y, double seconds) {
  return Bind(TweenFloat([&rect] { return rect.AnchoredPosition().y; },
                         [&rect](float value) {
                           rect.SetAnchoredPosition({rect.AnchoredPosition().x, value});
                         },
                         y, seconds),
              rect);
}

Tween TweenSizeDelta(RectTransform& rect, Vector2 to, double seconds) {
  return TweenVector2(
      rect, [&rect] { return rect.SizeDelta(); }, [&rect](Vector2 s) { rect.SetSizeDelta(s); }, to, seconds);
}

}  // namespace stage
