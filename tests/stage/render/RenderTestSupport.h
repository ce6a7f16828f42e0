// Shared helpers for the render tests: an offscreen renderer and pixel predicates.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "stage/render/OffscreenBackend.h"
#include "stage/render/Renderer.h"

namespace stage::testing {

inline constexpr Color kRed{1.0F, 0.0F, 0.0F, 1.0F};
inline constexpr Color kGreen{0.0F, 1.0F, 0.0F, 1.0F};
inline constexpr Color kBlue{0.0F, 0.0F, 1.0F, 1.0F};
inline constexpr Color kYellow{1.0F, 1.0F, 0.0F, 1.0F};
inline constexpr Color kMagenta{1.0F, 0.0F, 1.0F, 1.0F};

inline std::unique_ptr<Renderer> MakeOffscreenRenderer(int widthPx, int heightPx) {
  auto backend = OffscreenBackend::Open(widthPx, heightPx);
  if (!backend) return nullptr;
  return std::make_unique<Renderer>(std::move(backend));
}

// Channel distance under which two colours count as the same after 8-bit rounding and blending.
inline bool Near(const Color& a, const Color& b, float tolerance = 0.03F) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline Color PixelAt(const Renderer& renderer, float x, float y) {
  return renderer.ReadPixel(static_cast<int>(x), static_cast<int>(y)).value_or(Color{-1.0F, -1.0F, -1.0F, -1.0F});
}

// Pixels in the rectangle that differ from the background colour.
inline int CountNot(const Renderer& renderer, const RectF& area, const Color& background) {
  int count = 0;
  for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.h); ++y) {
    for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.w); ++x) {
      if (!Near(PixelAt(renderer, static_cast<float>(x), static_cast<float>(y)), background, 0.1F)) ++count;
    }
  }
  return count;
}

}  // namespace stage::testing
