#include "stage/anim/SkeletonGraphic.h"

#include "stage/core/Time.h"
#include "stage/ui/RectTransform.h"

namespace stage {

SkeletonGraphic::~SkeletonGraphic() = default;

void SkeletonGraphic::SetPixelsPerUnit(float pixels) {
  if (pixels > 0.0F) pixelsPerUnit_ = pixels;
}

void SkeletonGraphic::OnUpdate() { Advance(static_cast<float>(Time::DeltaTime())); }

void SkeletonGraphic::Paint(const UiPaintContext& context) const {
  const RectTransform* rect = Rect();
  if (rect == nullptr || !Valid()) return;
  // The rectangle's local space reaches the screen through an affine map (canvas scale, rotation,
  // y flip).
  const Affine2D toScreen = SampleAffine([&](Vector2 local) { return rect->LocalToScreen(local); }, pixelsPerUnit_);
  Mesh().DrawMapped(context.renderer, toScreen, DrawColor(context));
}

}  // namespace stage
