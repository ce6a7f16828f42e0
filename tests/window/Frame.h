// One picture of a game window as the display server shows it, and the searches the window tests
// make in it to find what a player would look for.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "stage/render/RenderTypes.h"

namespace varnhold::window {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
};

struct Box {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  [[nodiscard]] int CenterX() const { return x + w / 2; }
  [[nodiscard]] int CenterY() const { return y + h / 2; }
  friend bool operator==(const Box&, const Box&) = default;
};

// The pixels painted in `color` (opaque), give or take `tolerance` per channel for the renderer's
// rounding.
struct Paint {
  explicit Paint(const stage::Color& color, int tolerance = 8);
  [[nodiscard]] bool Matches(Rgb pixel) const;

  Rgb rgb;
  int tolerance;
};

class Frame final {
 public:
  Frame() = default;
  Frame(int widthPx, int heightPx, std::vector<Rgb> pixels);

  [[nodiscard]] bool Empty() const { return pixels_.empty(); }
  [[nodiscard]] int Width() const { return widthPx_; }
  [[nodiscard]] int Height() const { return heightPx_; }
  [[nodiscard]] Rgb At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * widthPx_ + x)]; }
  [[nodiscard]] Box Whole() const { return {0, 0, widthPx_, heightPx_}; }

  // A PNG; false (and `error`) when it cannot be written.
  bool SavePng(const std::filesystem::path& path, std::string& error) const;

  // How many pixels inside `area` are of `paint`.
  [[nodiscard]] int Count(const Paint& paint, const Box& area) const;
  // The bounds of the largest connected patch of `paint` inside `area`.
  [[nodiscard]] std::optional<Box> LargestPatch(const Paint& paint, const Box& area) const;
  // A highlight frame of `paint` around a widget: a rectangle outlined by two upright strips at
  // least `minSidePx` tall and at most `maxThicknessPx` wide that face each other; gives the
  // inside, where the highlighted widget is. Filled shapes, text and circles of the same colour
  // are not outlines.
  [[nodiscard]] std::optional<Box> FindOutline(const Paint& paint, int minSidePx = 60, int maxThicknessPx = 16) const;

 private:
  int widthPx_ = 0;
  int heightPx_ = 0;
  std::vector<Rgb> pixels_;
};

}  // namespace varnhold::window
