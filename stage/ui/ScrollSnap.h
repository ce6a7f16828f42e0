// Placing a scroll view's content from code: the normalised scroll position, and the anchored
// position of the content that brings a child into view (the shop's jumps between sections).
// Each placement goes through the view, so it stops any inertia.
#pragma once

#include "stage/core/Vector.h"
#include "stage/ui/RectTransform.h"

namespace stage {

class ScrollRect;

// `rect`'s bounds in the local units of `space` (y up).
[[nodiscard]] UiRect BoundsIn(const RectTransform& rect, const RectTransform& space);

// Per axis, 0 when the content's left (bottom) edge is at the viewport's, 1 when its right (top)
// edge is at the viewport's; a content no larger than the viewport reads 0. Without content, 0.
[[nodiscard]] Vector2 NormalizedPosition(const ScrollRect& scroll);
// Places the content at that normalised position on each axis the view scrolls along and that
// has something hidden; values outside 0..1 go past the edges, as a drag would.
void SetNormalizedPosition(ScrollRect& scroll, Vector2 position);

// The content's anchored position that brings `target` (a rectangle inside the content) into
// place: with both positions in the scroll view's own local units, x = content x - target x +
// half the target's width; y stays the content's current anchored y.
[[nodiscard]] Vector2 AnchoredPositionToShow(const ScrollRect& scroll, const RectTransform& target);

}  // namespace stage
