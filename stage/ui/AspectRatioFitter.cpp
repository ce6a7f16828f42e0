/*
 * Resizes the object's RectTransform so that its width divided by its height equals the stored
 * ratio. Both setters store their value and run ApplyLayout at once, which returns without a
 * change while the component is inactive or has no RectTransform.
 */
#include "stage/ui/AspectRatioFitter.h"

#include "stage/core/Object.h"
#include "stage/ui/RectTransform.h"

namespace stage {

void AspectRatioFitter::SetMode(AspectMode mode) {
  mode_ = mode;
  ApplyLayout();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
  if (ratio <= 0.0F) return;
  aspectRatio_ = ratio;
  ApplyLayout();
}

void AspectRatioFitter::ApplyLayout() {
  if (!IsActiveAndEnabled()) return;
  auto* rect = GetObject().GetComponent<RectTransform>();
  if (rect == nullptr) return;
  switch (mode_) {
    case AspectMode::None: return;
    case AspectMode::WidthControlsHeight: rect->SetSizeWithCurrentAnchors(false, rect->Size().x / aspectRatio_); return;
    case AspectMode::HeightControlsWidth: rect->SetSizeWithCurrentAnchors(true, rect->Size().y * aspectRatio_); return;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
      const Vector2 parent = rect->ParentRect().Size();
      // An empty parent has no aspect, and a zero height would divide by zero below.
      if (parent.x <= 0.0F || parent.y <= 0.0F) return;
      const bool parentWider = parent.x / parent.y > aspectRatio_;
      // Fitting matches the parent's shorter side to the ratio; enveloping its longer one.
      const bool matchHeight = (mode_ == AspectMode::FitInParent) == parentWider;
      // With a 200x100 parent and ratio 1, fitting gives 100x100 and enveloping gives 200x200.
      const Vector2 size =
          matchHeight ? Vector2{parent.y * aspectRatio_, parent.y} : Vector2{parent.x, parent.x / aspectRatio_};
      rect->SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
      rect->SetAnchoredPosition({});
      // The anchors span the parent, so the delta is the difference from its size: (-100, 0) for
      // the fitted case.
      rect->SetSizeDelta(size - parent);
      return;
    }
  }
}

}  // namespace stage
