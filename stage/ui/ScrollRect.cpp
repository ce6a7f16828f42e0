/*
 * Moves a content rectangle under a viewport by dragging, gliding and springing back. OnDrag
 * places the content straight from the pointer, while OnLateUpdate measures the speed of that
 * motion and, once the drag is over, lets Settle carry it on or pull the content back to an edge.
 * EdgeOffset is the shared measure of how far the content misses the view. MoveContent records the
 * position it writes, so that OnLateUpdate can tell moves made by other code from the scroller's
 * own.
 */
#include "stage/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "stage/core/Object.h"
#include "stage/core/Time.h"

namespace stage {
namespace {

constexpr float kStopSpeed = 1.0F;

// Resistance past the edge: the further out, the less the content follows the pointer.
float RubberDelta(float overStretch, float viewSize) {
  // The result stays below the view size: in a view of 100, a pull of 100 past the edge shows as
  // about 35.
  if (viewSize <= 0.0F) return 0.0F;
  const float magnitude = (1.0F - 1.0F / (std::abs(overStretch) * 0.55F / viewSize + 1.0F)) * viewSize;
  return std::copysign(magnitude, overStretch);
}

// A critically damped spring towards `target`.
float SmoothDamp(float current, float target, float& speed, float smoothSeconds, float dtSeconds) {
  const float omega = 2.0F / std::max(0.0001F, smoothSeconds);
  const float x = omega * dtSeconds;
  const float decay = 1.0F / (1.0F + x + 0.48F * x * x + 0.235F * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dtSeconds;
  speed = (speed - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // True when the step reached or passed the target from either side; it then lands there with no
  // speed left.
  if ((target - current > 0.0F) == (output > target)) {
    output = target;
    speed = 0.0F;
  }
  return output;
}

float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* viewport = viewport_.Get()) return viewport;
  return GetObject().GetComponent<RectTransform>();
}

Vector2 ScrollRect::ContentSize() const {
  const RectTransform* content = content_.Get();
  return content != nullptr ? content->Size() : Vector2{};
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  StopMovement();
  elasticSpeed_ = {};
  MoveContent(position);
  previousPosition_ = position;
}

void ScrollRect::OnBeginDrag(const PointerEventData& pointer) {
  RectTransform* content = content_.Get();
  if (content == nullptr || !IsActiveAndEnabled()) return;
  StopMovement();
  elasticSpeed_ = {};
  dragging_ = true;
  // Taken in the viewport's space, because the content's own space moves with the drag.
  pointerStart_ = LocalPointer(pointer);
  contentStart_ = content->AnchoredPosition();
  writtenPosition_ = contentStart_;
}

void ScrollRect::OnDrag(const PointerEventData& pointer) {
  RectTransform* content = content_.Get();
  if (!dragging_ || content == nullptr) return;
  // Measured from the start of the drag, not from the last event, so resistance is applied once to
  // the full pull and does not pile up.
  const Vector2 delta = LocalPointer(pointer) - pointerStart_;
  Vector2 position = contentStart_;
  if (horizontal_) position.x += delta.x;
  if (vertical_) position.y += delta.y;
  // EdgeOffset looks at where the content is now, so it gets the step from there to the wanted
  // place.
  const Vector2 offset = EdgeOffset(position - content->AnchoredPosition());
  position = position + offset;
  if (movement_ == MovementType::Elastic) {
    const Vector2 view = Viewport()->Size();
    for (int axis = 0; axis < 2; ++axis) {
      // The offset has put the content on the edge; this gives back the part of the overshoot that
      // resistance lets through.
      if (Axis(offset, axis) != 0.0F) Axis(position, axis) -= RubberDelta(Axis(offset, axis), Axis(view, axis));
    }
  }
  MoveContent(position);
}

// The measured speed is kept, as Settle turns it into the glide when inertia is on.
void ScrollRect::OnEndDrag(const PointerEventData& /*pointer*/) { dragging_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  StopMovement();
}

void ScrollRect::OnLateUpdate() {
  RectTransform* content = content_.Get();
  if (content == nullptr) return;
  const auto dtSeconds = static_cast<float>(Time::UnscaledDeltaTime());
  const Vector2 current = content->AnchoredPosition();
  if (!dragging_ && current != writtenPosition_) {
    // Code placed the content (a jump or a tween to a section): it wins over the inertia.
    StopMovement();
    elasticSpeed_ = {};
    writtenPosition_ = current;
    previousPosition_ = current;
  }
  // A frame without time leaves previousPosition_ alone, so a drag during it counts in the next
  // measurement, and the division below is never by zero.
  if (dtSeconds <= 0.0F) return;
  if (!dragging_) Settle(dtSeconds);
  if (dragging_ && inertia_) {
    const Vector2 measured = (content->AnchoredPosition() - previousPosition_) * (1.0F / dtSeconds);
    // Smooths out uneven pointer motion: a 0.02 s frame takes in a fifth of the new speed, one of
    // 0.1 s or more all of it.
    const float blend = std::min(1.0F, dtSeconds * 10.0F);
    velocity_ = velocity_ + (measured - velocity_) * blend;
  }
  previousPosition_ = content->AnchoredPosition();
}

void ScrollRect::Settle(float dtSeconds) {
  RectTransform* content = content_.Get();
  const Vector2 offset = EdgeOffset({});
  if (offset == Vector2{} && velocity_ == Vector2{}) return;
  Vector2 position = content->AnchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    const bool enabled = axis == 0 ? horizontal_ : vertical_;
    float& speed = Axis(velocity_, axis);
    if (!enabled) {
      speed = 0.0F;
      continue;
    }
    if (movement_ == MovementType::Elastic && Axis(offset, axis) != 0.0F) {
      float& spring = Axis(elasticSpeed_, axis);
      const float target = Axis(position, axis) + Axis(offset, axis);
      Axis(position, axis) = SmoothDamp(Axis(position, axis), target, spring, elasticitySeconds_, dtSeconds);
      if (std::abs(spring) < kStopSpeed) {
        Axis(position, axis) = target;
        spring = 0.0F;
      }
      // The glide takes over the spring's speed, so none of the old one is left once the edge is
      // reached.
      speed = spring;
    } else if (inertia_) {
      // The rate is the share of speed left after one second, whatever the frame rate: 0.25 leaves
      // half after 0.5 s.
      speed *= std::pow(decelerationRate_, dtSeconds);
      if (std::abs(speed) < kStopSpeed) speed = 0.0F;
      Axis(position, axis) += speed * dtSeconds;
    } else {
      speed = 0.0F;
    }
  }
  if (movement_ == MovementType::Clamped) position = position + EdgeOffset(position - content->AnchoredPosition());
  MoveContent(position);
}

Vector2 ScrollRect::EdgeOffset(Vector2 delta) const {
  const RectTransform* content = content_.Get();
  const RectTransform* viewport = Viewport();
  if (movement_ == MovementType::Unrestricted || content == nullptr || viewport == nullptr) return {};
  const UiRect view = viewport->Rect();
  Vector2 low{1e30F, 1e30F};
  Vector2 high{-1e30F, -1e30F};
  for (const Vector2 corner : content->WorldCorners()) {
    const Vector2 local = viewport->WorldToLocal(corner);
    low = {std::min(low.x, local.x), std::min(low.y, local.y)};
    high = {std::max(high.x, local.x), std::max(high.y, local.y)};
  }
  Vector2 offset;
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal_ : vertical_)) continue;
    float min = Axis(low, axis) + Axis(delta, axis);
    float max = Axis(high, axis) + Axis(delta, axis);
    const float viewMin = Axis(view.Min(), axis);
    const float viewMax = Axis(view.Max(), axis);
    // Content smaller than the view is kept at the side its pivot names.
    const float missing = (viewMax - viewMin) - (max - min);
    // In a view of 100, content of 60 with pivot 1 is widened by 40 at its low end, so its high
    // end meets the view's high end.
    if (missing > 0.0F) {
      const float pivot = Axis(content->Pivot(), axis);
      min -= missing * pivot;
      max += missing * (1.0F - pivot);
    }
    // The span now covers at least the view's length, so one correction is enough: 10 to 300 over
    // a view of 0 to 100 gives -10.
    if (min > viewMin) {
      Axis(offset, axis) = viewMin - min;
    } else if (max < viewMax) {
      Axis(offset, axis) = viewMax - max;
    }
  }
  return offset;
}

void ScrollRect::MoveContent(Vector2 position) {
  RectTransform* content = content_.Get();
  if (content == nullptr) return;
  if (!horizontal_) position.x = content->AnchoredPosition().x;
  if (!vertical_) position.y = content->AnchoredPosition().y;
  content->SetAnchoredPosition(position);
  writtenPosition_ = position;
}

Vector2 ScrollRect::LocalPointer(const PointerEventData& pointer) const {
  const RectTransform* viewport = Viewport();
  return viewport != nullptr ? viewport->ScreenToLocal(pointer.positionPx) : Vector2{};
}

}  // namespace stage
