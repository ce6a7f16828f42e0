/*
 * Supplies what concrete graphics share: finding their rectangle, testing a screen point against
 * it and combining their colours for Paint.
 */
#include "stage/ui/Graphic.h"

#include "stage/core/Object.h"
#include "stage/ui/RectTransform.h"

namespace stage {

RectTransform* Graphic::Rect() const { return GetObject().GetComponent<RectTransform>(); }

bool Graphic::Hit(Vector2 screenPx) const {
  if (!raycastTarget_ || !IsActiveAndEnabled()) return false;
  const RectTransform* rect = Rect();
  return rect != nullptr && rect->ContainsScreenPoint(screenPx);
}

Color Graphic::DrawColor(const UiPaintContext& context) const {
  Color color = color_ * tint_;
  // Group alpha scales only the alpha channel: 0.8 under a group product of 0.5 draws at 0.4.
  color.a *= context.alpha;
  return color;
}

}  // namespace stage
