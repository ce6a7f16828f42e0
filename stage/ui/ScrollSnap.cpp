/*
 * Converts between a scroll view's content placement and a fraction per axis. Reading and writing
 * both measure the content in the viewport's local units through BoundsIn, so they agree on the
 * edges and the hidden length. Writing turns the wanted edge into a shift and hands it to the
 * scroll view; AnchoredPositionToShow only computes a position, which the caller must apply.
 */
#include "stage/ui/ScrollSnap.h"

#include <algorithm>

#include "stage/core/Object.h"
#include "stage/ui/ScrollRect.h"

namespace stage {
namespace {

float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

// All four corners are converted because under rotation any of them may be the lowest in `space`;
// the result is the axis-aligned box around them.
UiRect BoundsIn(const RectTransform& rect, const RectTransform& space) {
  const auto corners = rect.WorldCorners();
  Vector2 low = space.WorldToLocal(corners[0]);
  Vector2 high = low;
  for (const Vector2 corner : corners) {
    const Vector2 local = space.WorldToLocal(corner);
    low = {std::min(low.x, local.x), std::min(low.y, local.y)};
    high = {std::max(high.x, local.x), std::max(high.y, local.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Vector2 NormalizedPosition(const ScrollRect& scroll) {
  const RectTransform* content = scroll.Content();
  const RectTransform* viewport = scroll.Viewport();
  if (content == nullptr || viewport == nullptr) return {};
  const UiRect view = viewport->Rect();
  const UiRect bounds = BoundsIn(*content, *viewport);
  Vector2 result;
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = Axis(bounds.Size(), axis) - Axis(view.Size(), axis);
    // A viewport from 0 to 100 and content from -50 to 250 hide 200, which gives (0 + 50) / 200 =
    // 0.25. The test also keeps the division away from zero.
    if (hidden > 0.0F) Axis(result, axis) = (Axis(view.Min(), axis) - Axis(bounds.Min(), axis)) / hidden;
  }
  return result;
}

void SetNormalizedPosition(ScrollRect& scroll, Vector2 position) {
  RectTransform* content = scroll.Content();
  const RectTransform* viewport = scroll.Viewport();
  if (content == nullptr || viewport == nullptr) return;
  const UiRect view = viewport->Rect();
  const UiRect bounds = BoundsIn(*content, *viewport);
  Vector2 shift;
  for (int axis = 0; axis < 2; ++axis) {
    const bool scrolls = axis == 0 ? scroll.Horizontal() : scroll.Vertical();
    const float hidden = Axis(bounds.Size(), axis) - Axis(view.Size(), axis);
    if (!scrolls || hidden <= 0.0F) continue;
    // The inverse of NormalizedPosition: with the viewport's low edge at 0 and 200 hidden, 0.25
    // puts the content's low edge at -50.
    const float wantedMin = Axis(view.Min(), axis) - Axis(position, axis) * hidden;
    Axis(shift, axis) = wantedMin - Axis(bounds.Min(), axis);
  }
  // The shift is in the viewport's units; the anchored position is in those of the content's parent.
  const Object* parent = content->GetObject().Parent();
  const RectTransform* parentRect = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
  if (parentRect != nullptr && parentRect != viewport) {
    // The shift is a displacement, not a point, so the converted origin is subtracted to cancel
    // the offset between the two spaces.
    const Vector2 origin = parentRect->WorldToLocal(viewport->LocalToWorld({}));
    shift = parentRect->WorldToLocal(viewport->LocalToWorld(shift)) - origin;
  }
  scroll.SetContentAnchoredPosition(content->AnchoredPosition() + shift);
}

Vector2 AnchoredPositionToShow(const ScrollRect& scroll, const RectTransform& target) {
  const RectTransform* content = scroll.Content();
  const RectTransform* view = scroll.GetObject().GetComponent<RectTransform>();
  if (content == nullptr || view == nullptr) return {};
  const Vector2 contentAt = view->WorldToLocal(content->LocalToWorld({}));
  const Vector2 targetAt = view->WorldToLocal(target.LocalToWorld({}));
  // Content at x 0 and a target 100 wide at x 300 give 0 - 300 + 50 = -250.
  return {contentAt.x - targetAt.x + target.Size().x * 0.5F, content->AnchoredPosition().y};
}

}  // namespace stage
