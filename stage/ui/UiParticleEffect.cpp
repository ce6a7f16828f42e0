#include "stage/ui/UiParticleEffect.h"

#include "stage/core/Time.h"
#include "stage/render/Camera2D.h"
#include "stage/render/Renderer.h"
#include "stage/ui/RectTransform.h"

namespace stage {

UiParticleEffect::UiParticleEffect() { SetRaycastTarget(false); }

void UiParticleEffect::OnUpdate() { emitter_.Update(static_cast<float>(Time::UnscaledDeltaTime())); }

void UiParticleEffect::Paint(const UiPaintContext& context) const {
  const RectTransform* rect = Rect();
  const Color tint = DrawColor(context);
  if (rect == nullptr || emitter_.Particles().empty() || tint.a <= 0.0F) return;
  // A camera that maps the object's local units onto the screen: the pivot lands where the rect
  // puts it and one unit spans as many pixels as the canvas scales it to (rotation is not followed).
  const Vector2 pivotPx = rect->LocalToScreen({});
  const float pixelsPerUnit = (rect->LocalToScreen({1.0F, 0.0F}) - pivotPx).Length();
  if (pixelsPerUnit <= 0.0F) return;
  const auto widthPx = static_cast<float>(context.renderer.WidthPx());
  const auto heightPx = static_cast<float>(context.renderer.HeightPx());
  Camera2D camera;
  camera.SetViewport(context.renderer.WidthPx(), context.renderer.HeightPx());
  camera.SetOrthographicSize(heightPx / (2.0F * pixelsPerUnit));
  camera.SetPosition({(widthPx * 0.5F - pivotPx.x) / pixelsPerUnit, (pivotPx.y - heightPx * 0.5F) / pixelsPerUnit});
  emitter_.DrawTinted(context.renderer, camera, tint);
}

}  // namespace stage
