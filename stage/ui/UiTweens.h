// Tween shortcuts for UI objects. Each targets the component it moves (TweenManager::Kill(&c)
// stops it) and dies with it. Scale tweens are the Transform's (TweenScale in TransformTweens.h).
#pragma once

#include "stage/core/Vector.h"
#include "stage/render/RenderTypes.h"
#include "stage/tween/Tween.h"

namespace stage {

class CanvasGroup;
class Graphic;
class RectTransform;

Tween TweenAlpha(CanvasGroup& group, float to, double seconds);
// The graphic's colour alpha; its channels stay.
Tween TweenAlpha(Graphic& graphic, float to, double seconds);
Tween TweenColor(Graphic& graphic, const Color& to, double seconds);
Tween TweenAnchorPos(RectTransform& rect, Vector2 to, double seconds);
// One axis of the anchored position; the other stays free for other tweens.
Tween TweenAnchorPosX(RectTransform& rect, float x, double seconds);
Tween TweenAnchorPosY(RectTransform& rect, float y, double seconds);
Tween TweenSizeDelta(RectTransform& rect, Vector2 to, double seconds);

}  // namespace stage
