/*
 * Picks the axis that scales the canvas, at creation and again on each late update, so a resized
 * window is followed.
 */
#include "Content/CanvasExpand.h"

#include "stage/core/Object.h"
#include "stage/ui/Canvas.h"

namespace Content {

void CanvasExpand::Fit() const {
  auto* canvas = GetObject().GetComponent<stage::Canvas>();
  if (canvas == nullptr || canvas->ScreenHeightPx() <= 0.0F) return;
  const stage::Vector2 design = canvas->ReferenceResolution();
  // Compares aspect ratios without dividing: 1600x900 against a 1000x600 design gives 960000 >=
  // 900000, so height decides.
  const bool wider = canvas->ScreenWidthPx() * design.y >= design.x * canvas->ScreenHeightPx();
  canvas->SetMatchWidthOrHeight(wider ? 1.0F : 0.0F);
}

}  // namespace Content
