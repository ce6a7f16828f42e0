// Small value types shared by the renderer, the camera and the UI layer drawing through them.
#pragma once

#include <SDL2/SDL_pixels.h>
#include <SDL2/SDL_rect.h>

#include <cstdint>

#include "stage/core/Vector.h"

namespace stage {

// Componentwise product (scales) and counter-clockwise rotation, the world's convention (y up).
[[nodiscard]] constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
[[nodiscard]] Vector2 Rotate(Vector2 v, float degrees);

// Screen rectangles are in pixels with y down; world code never builds one directly.
struct RectF {
  float x = 0.0F;
  float y = 0.0F;
  float w = 0.0F;
  float h = 0.0F;

  [[nodiscard]] constexpr bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  [[nodiscard]] constexpr bool Empty() const { return w <= 0.0F || h <= 0.0F; }
  [[nodiscard]] RectF Intersect(const RectF& other) const;
  [[nodiscard]] SDL_FRect ToSdl() const { return {x, y, w, h}; }
  [[nodiscard]] SDL_Rect ToSdlRounded() const;
  friend constexpr bool operator==(const RectF&, const RectF&) = default;
};

// Colours are 0..1 floats so tints and fades multiply without rounding; they become bytes only at
// the draw call.
struct Color {
  float r = 1.0F;
  float g = 1.0F;
  float b = 1.0F;
  float a = 1.0F;

  [[nodiscard]] static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    return {r / 255.0F, g / 255.0F, b / 255.0F, a / 255.0F};
  }
  [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  [[nodiscard]] SDL_Color ToSdl() const;
  [[nodiscard]] static Color Lerp(const Color& from, const Color& to, float t);
  friend constexpr Color operator*(const Color& p, const Color& q) {
    return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a};
  }
  friend constexpr bool operator==(const Color&, const Color&) = default;

  static const Color White;
  static const Color Black;
  static const Color Clear;
};

inline constexpr Color Color::White{1.0F, 1.0F, 1.0F, 1.0F};
inline constexpr Color Color::Black{0.0F, 0.0F, 0.0F, 1.0F};
inline constexpr Color Color::Clear{0.0F, 0.0F, 0.0F, 0.0F};

}  // namespace stage
