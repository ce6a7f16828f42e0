/*
 * Draws a sprite, or the white texture when the path is empty, into the rectangle's on-screen
 * placement. Paint resolves texture, placement and tint in turn and stops as soon as one leaves
 * nothing to draw.
 */
#include "stage/ui/Image.h"

#include <algorithm>

#include "stage/ui/RectTransform.h"

namespace stage {
namespace {

// The largest rectangle of the texture's aspect inside `area`, placed by the pivot (y up).
RectF FitAspect(const RectF& area, const Texture& texture, Vector2 pivot) {
  const float aspect = static_cast<float>(texture.Width()) / static_cast<float>(texture.Height());
  RectF fitted = area;
  // A square texture in a 200x100 area becomes 100x100; pivot x 0.5 then moves it right by half of
  // the spare 100, which is 50.
  if (area.w > area.h * aspect) {
    fitted.w = area.h * aspect;
  } else {
    fitted.h = area.w / aspect;
  }
  fitted.x += (area.w - fitted.w) * pivot.x;
  // Pivot y counts upwards but the rectangle's y downwards, hence the flip: pivot y 1 adds no
  // offset and keeps the image at the top.
  fitted.y += (area.h - fitted.h) * (1.0F - pivot.y);
  return fitted;
}

}  // namespace

void Image::SetFillAmount(float amount) { fill_.amount = std::clamp(amount, 0.0F, 1.0F); }

void Image::Paint(const UiPaintContext& context) const {
  const RectTransform* rect = Rect();
  if (rect == nullptr) return;
  const Texture* texture = sprite_.empty() ? &context.white : context.renderer.Textures().Get(sprite_);
  // A texture without a size must stop here, since FitAspect divides by its dimensions.
  if (texture == nullptr || !texture->HasSize()) return;
  const ScreenPlacement placement = rect->PlacementOnScreen();
  if (placement.rect.Empty()) return;
  const RectF destination =
      preserveAspect_ && !sprite_.empty() ? FitAspect(placement.rect, *texture, rect->Pivot()) : placement.rect;
  ImageDraw draw;
  draw.tint = DrawColor(context);
  draw.rotationDegrees = placement.rotationDegrees;
  if (draw.tint.a <= 0.0F) return;
  if (type_ == Type::Filled) {
    context.renderer.DrawImageFilled(*texture, destination, fill_, draw);
  } else {
    context.renderer.DrawImage(*texture, destination, draw);
  }
}

}  // namespace stage
