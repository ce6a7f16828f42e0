/*
 * Implements the arithmetic of the shared value types: rotation, rectangle overlap and rounding,
 * and colour blending and conversion.
 */
#include "stage/render/RenderTypes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace stage {
namespace {

std::uint8_t ToByte(float unit) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0F, 1.0F) * 255.0F));
}

}  // namespace

Vector2 Rotate(Vector2 v, float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180.0F;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Rectangles that do not meet give zero size, not a negative one: spans 0..10 and 20..30 yield
// left 20 and width 0.
RectF RectF::Intersect(const RectF& other) const {
  const float left = std::max(x, other.x);
  const float top = std::max(y, other.y);
  const float right = std::min(x + w, other.x + other.w);
  const float bottom = std::min(y + h, other.y + other.h);
  return {left, top, std::max(0.0F, right - left), std::max(0.0F, bottom - top)};
}

// Edges are rounded, not the size, so neighbours stay flush: x 0.4 with width 1.2 covers 0 to 2,
// and a rectangle starting at 1.6 begins at 2.
SDL_Rect RectF::ToSdlRounded() const {
  const int left = static_cast<int>(std::lround(x));
  const int top = static_cast<int>(std::lround(y));
  return {left, top, static_cast<int>(std::lround(x + w)) - left, static_cast<int>(std::lround(y + h)) - top};
}

SDL_Color Color::ToSdl() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

Color Color::Lerp(const Color& from, const Color& to, float t) {
  const float k = std::clamp(t, 0.0F, 1.0F);
  return {from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k, from.b + (to.b - from.b) * k,
          from.a + (to.a - from.a) * k};
}

}  // namespace stage
