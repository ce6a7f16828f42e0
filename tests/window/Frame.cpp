/*
 * Searches a captured picture for shapes by their colour alone. Pixels lie row by row in one
 * array, and Paint::Matches decides whether a pixel belongs to a colour. Count totals matching
 * pixels, LargestPatch floods connected ones into a bounding box, and FindOutline builds upright
 * strips and then uses Count to turn down filled shapes. The searches leave the frame unchanged
 * and give their boxes in its pixel coordinates.
 */
#include "window/Frame.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace varnhold::window {
namespace {

// Clamping first keeps an out-of-range colour from wrapping in the byte; 0.5 gives 127.5, which
// rounds to 128.
std::uint8_t Channel(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255.0F)); }

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// An upright run of paint in one column, or a strip of such runs side by side.
struct Strip {
  int x0;
  int x1;
  int top;
  int bottom;  // exclusive
};

// Rows shared by two strips: 10 to 50 and 40 to 90 give 10. Strips that do not meet give zero or
// less, so callers can compare the result with a minimum directly.
int Overlap(const Strip& a, const Strip& b) { return std::min(a.bottom, b.bottom) - std::max(a.top, b.top); }

}  // namespace

Paint::Paint(const stage::Color& color, int tolerance)
    : rgb{Channel(color.r), Channel(color.g), Channel(color.b)}, tolerance(tolerance) {}

bool Paint::Matches(Rgb pixel) const {
  // The bytes widen to int before the subtraction, so a difference can go negative; one equal to
  // the tolerance still matches.
  return std::abs(pixel.r - rgb.r) <= tolerance && std::abs(pixel.g - rgb.g) <= tolerance &&
         std::abs(pixel.b - rgb.b) <= tolerance;
}

Frame::Frame(int widthPx, int heightPx, std::vector<Rgb> pixels)
    : widthPx_(widthPx), heightPx_(heightPx), pixels_(std::move(pixels)) {}

bool Frame::SavePng(const std::filesystem::path& path, std::string& error) const {
  if (pixels_.empty()) {
    error = "no picture";
    return false;
  }
  // SDL wants a writable pointer and does not copy the pixels, so this buffer must outlive the
  // surface: declared first, it is destroyed last. The pitch of three bytes per pixel relies on
  // Rgb having no padding.
  std::vector<Rgb> copy = pixels_;
  const std::unique_ptr<SDL_Surface, SurfaceFree> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      copy.data(), widthPx_, heightPx_, 24, widthPx_ * 3, SDL_PIXELFORMAT_RGB24));
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    error = SDL_GetError();
    return false;
  }
  return true;
}

int Frame::Count(const Paint& paint, const Box& area) const {
  int count = 0;
  // Clipped to the picture because At does no bounds check; an area wholly outside counts 0.
  for (int y = std::max(area.y, 0); y < std::min(area.y + area.h, heightPx_); ++y) {
    for (int x = std::max(area.x, 0); x < std::min(area.x + area.w, widthPx_); ++x) {
      if (paint.Matches(At(x, y))) ++count;
    }
  }
  return count;
}

std::optional<Box> Frame::LargestPatch(const Paint& paint, const Box& area) const {
  const int x0 = std::max(area.x, 0);
  const int y0 = std::max(area.y, 0);
  const int x1 = std::min(area.x + area.w, widthPx_);
  const int y1 = std::min(area.y + area.h, heightPx_);
  std::vector<bool> seen(pixels_.size(), false);
  std::vector<std::pair<int, int>> stack;
  std::optional<Box> best;
  int bestSize = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const auto index = static_cast<std::size_t>(y * widthPx_ + x);
      if (seen[index] || !paint.Matches(pixels_[index])) continue;
      seen[index] = true;
      // An explicit stack instead of recursion, so a patch as big as the screen cannot exhaust the
      // call stack. Neighbours are taken in four directions; pixels touching only at a corner are
      // separate patches.
      stack.assign(1, {x, y});
      int size = 0;
      Box bounds{x, y, 1, 1};
      int right = x;
      int bottom = y;
      while (!stack.empty()) {
        const auto [px, py] = stack.back();
        stack.pop_back();
        ++size;
        bounds.x = std::min(bounds.x, px);
        bounds.y = std::min(bounds.y, py);
        right = std::max(right, px);
        bottom = std::max(bottom, py);
        for (const auto& [nx, ny] : {std::pair{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}}) {
          if (nx < x0 || nx >= x1 || ny < y0 || ny >= y1) continue;
          const auto next = static_cast<std::size_t>(ny * widthPx_ + nx);
          if (seen[next] || !paint.Matches(pixels_[next])) continue;
          // Marked when pushed, not when popped, so a pixel reached from several neighbours is
          // counted once.
          seen[next] = true;
          stack.emplace_back(nx, ny);
        }
      }
      // Compares painted pixels, not box areas. On a tie the patch met first in row order stays.
      if (size > bestSize) {
        bestSize = size;
        best = Box{bounds.x, bounds.y, right - bounds.x + 1, bottom - bounds.y + 1};
      }
    }
  }
  return best;
}

std::optional<Box> Frame::FindOutline(const Paint& paint, int minSidePx, int maxThicknessPx) const {
  // Long upright runs, column by column, joined with the strip of the column before them.
  std::vector<Strip> open;
  std::vector<Strip> strips;
  for (int x = 0; x < widthPx_; ++x) {
    std::vector<Strip> next;
    int y = 0;
    while (y < heightPx_) {
      if (!paint.Matches(At(x, y))) {
        ++y;
        continue;
      }
      const int top = y;
      while (y < heightPx_ && paint.Matches(At(x, y))) ++y;
      if (y - top < minSidePx) continue;
      Strip run{x, x, top, y};
      // With the default side of 60, a run continues a strip if they share at least 30 rows, which
      // lets rounded corners shift its ends from column to column.
      const auto joined = std::find_if(open.begin(), open.end(), [&](const Strip& s) { return Overlap(s, run) >= minSidePx / 2; });
      if (joined != open.end()) {
        run = {joined->x0, x, std::min(joined->top, top), std::max(joined->bottom, y)};
        // Taken out of the open strips so that no second run in this column can extend it too.
        open.erase(joined);
      }
      next.push_back(run);
    }
    // Strips still open here were not continued in this column, so they are complete.
    strips.insert(strips.end(), open.begin(), open.end());
    open = std::move(next);
  }
  strips.insert(strips.end(), open.begin(), open.end());
  std::erase_if(strips, [&](const Strip& s) { return s.x1 - s.x0 + 1 > maxThicknessPx; });
  std::sort(strips.begin(), strips.end(), [](const Strip& a, const Strip& b) { return a.x0 < b.x0; });

  // Two strips facing each other over a gap that is not painted: the sides of one outline.
  for (std::size_t i = 0; i < strips.size(); ++i) {
    for (std::size_t j = i + 1; j < strips.size(); ++j) {
      const Strip& left = strips[i];
      const Strip& right = strips[j];
      // Columns strictly between the strips: a left one ending at 103 and a right one starting at
      // 180 leave 76.
      const int gap = right.x0 - left.x1 - 1;
      if (gap < minSidePx / 2 || gap > widthPx_ / 2 || Overlap(left, right) < minSidePx * 2 / 3) continue;
      const Box inside{left.x1 + 1, std::max(left.top, right.top), gap, Overlap(left, right)};
      // An outline is hollow: a filled shape split by its text or shading is not one.
      if (Count(paint, inside) * 5 > inside.w * inside.h) continue;
      return inside;
    }
  }
  return std::nullopt;
}

}  // namespace varnhold::window
