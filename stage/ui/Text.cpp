/*
 * Measures and draws a string through a font library. The measuring methods use the font size in
 * design units and return zero when no UI system is current; Paint scales that size to real pixels
 * and uses the renderer's fonts. Wrapped lines are kept between paints in mutable members, which
 * lets the const Paint refresh them.
 */
#include "stage/ui/Text.h"

#include <cmath>

#include "stage/core/Transform.h"
#include "stage/render/Renderer.h"
#include "stage/ui/RectTransform.h"
#include "stage/ui/TextWrap.h"
#include "stage/ui/UiSystem.h"

namespace stage {
namespace {

// Horizontal and vertical fractions of the rectangle (y down) where the text block's pivot sits.
Vector2 AnchorFractions(TextAnchor anchor) {
  // Relies on the enum running row by row, three to a row: MiddleRight is 5, so 5 % 3 = 2 gives
  // 1.0 across and 5 / 3 = 1 gives 0.5 down.
  const auto index = static_cast<int>(anchor);
  return {static_cast<float>(index % 3) * 0.5F, static_cast<float>(index / 3) * 0.5F};
}

TextAlign LineAlign(TextAnchor anchor) {
  switch (static_cast<int>(anchor) % 3) {
    case 0: return TextAlign::Left;
    case 1: return TextAlign::Center;
    default: return TextAlign::Right;
  }
}

FontLibrary* CurrentFonts() {
  UiSystem* system = UiSystem::Current();
  return system != nullptr ? &system->Fonts() : nullptr;
}

}  // namespace

TextStyle Text::StyleAt(int pixelSize) const { return {font_, pixelSize, LineAlign(alignment_)}; }

Vector2 Text::PreferredSize() const {
  FontLibrary* fonts = CurrentFonts();
  if (fonts == nullptr || text_.empty()) return {};
  const TextMetrics metrics = fonts->Measure(text_, StyleAt(fontSize_));
  return {metrics.widthPx, metrics.heightPx};
}

float Text::WidthOf(std::string_view text) const {
  FontLibrary* fonts = CurrentFonts();
  return fonts != nullptr && !text.empty() ? fonts->Measure(text, StyleAt(fontSize_)).widthPx : 0.0F;
}

float Text::GlyphAdvance(char32_t codePoint) const {
  FontLibrary* fonts = CurrentFonts();
  return fonts != nullptr ? fonts->AdvancePx(codePoint, StyleAt(fontSize_)) : 0.0F;
}

const std::string& Text::Lines(FontLibrary& fonts, const TextStyle& style, float widthPx) const {
  if (!wrap_) return text_;
  // Alignment is not in the key, so changing it alone reuses the wrapped lines.
  WrapKey key{text_, style.font, style.pixelSize, widthPx};
  if (key != wrapKey_) {
    wrapped_ = WrapText(fonts, text_, style, widthPx);
    wrapKey_ = std::move(key);
  }
  return wrapped_;
}

void Text::Paint(const UiPaintContext& context) const {
  const RectTransform* rect = Rect();
  if (rect == nullptr || text_.empty()) return;
  const Color color = DrawColor(context);
  if (color.a <= 0.0F) return;
  // The absolute value keeps the size positive under a mirrored scale. Size 14 at scale 1.5 gives
  // 21 pixels; a scale that rounds to 0 draws nothing.
  const float pixelsPerUnit = std::abs(GetTransform().LossyScale().y);
  const int pixelSize = static_cast<int>(std::lround(static_cast<float>(fontSize_) * pixelsPerUnit));
  if (pixelSize <= 0) return;
  const TextStyle style = StyleAt(pixelSize);
  const RectF area = rect->PlacementOnScreen().rect;
  const Vector2 fractions = AnchorFractions(alignment_);
  const Vector2 at{area.x + area.w * fractions.x, area.y + area.h * fractions.y};
  // The fractions serve twice, as the point in the rectangle and as the block's own pivot, so a
  // LowerRight block ends at the lower right corner.
  context.renderer.DrawText(Lines(context.renderer.Fonts(), style, area.w), style, at, color, fractions);
}

}  // namespace stage
