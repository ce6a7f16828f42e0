/*
 * Paints a flag for each locale the game lists and registers it as a square icon named after the
 * locale's code. FlagOf picks a builder by code; the builders place bands, discs and stars in flag
 * coordinates from 0 to 1, which At and Band map onto the texture, and pass them to Framed. Shapes
 * are listed back to front, so the order within a flag decides what shows.
 */
#include "Content/Menu/Flags.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "Content/Menu/IconPainter.h"
#include "stage/locale/Localization.h"

namespace Content::Menu {
namespace {

using stage::Color;
using stage::Vector2;

constexpr int kFlagPx = 96;
// The flag fills a 3:2 band across the middle of its square texture.
constexpr float kTop = 1.0F / 6.0F;
constexpr float kHeight = 2.0F / 3.0F;
constexpr Color kInk{0.09F, 0.07F, 0.12F, 1.0F};
constexpr Color kWhite{1.0F, 1.0F, 1.0F, 1.0F};
constexpr Color kRed{0.86F, 0.14F, 0.16F, 1.0F};
constexpr Color kBlue{0.06F, 0.22F, 0.56F, 1.0F};
constexpr Color kYellow{1.0F, 0.84F, 0.0F, 1.0F};
constexpr Color kGreen{0.0F, 0.55F, 0.27F, 1.0F};

// Only y is rescaled, so radii stay in texture units and discs stay round. At(0.4, 1) gives y 1/6
// + 2/3 = 0.833.
Vector2 At(float x, float y) { return {x, kTop + y * kHeight}; }

// Turns two corners into the centre and half extents that Box takes; the first corner must be the
// smaller on both axes, or an extent turns negative.
IconShape Band(float x0, float y0, float x1, float y1, const Color& color) {
  const Vector2 a = At(x0, y0);
  const Vector2 b = At(x1, y1);
  return Box({(a.x + b.x) * 0.5F, (a.y + b.y) * 0.5F}, {(b.x - a.x) * 0.5F, (b.y - a.y) * 0.5F}, 0.0F, color);
}

// The flags' stars are slender: the inner points at two fifths of the outer.
IconShape FlagStar(Vector2 centre, float radius, const Color& color) {
  return Star(centre, radius, radius * 0.4F, color);
}

// The ink box goes first and is 0.03 larger than the flag above and below. At the sides the bodies
// stop at 0.03 and 0.97 instead, so the border is equally wide all round.
Icon Framed(std::vector<IconShape> body) {
  Icon flag{Box({0.5F, 0.5F}, {0.5F, kHeight * 0.5F + 0.03F}, 0.03F, kInk)};
  for (auto& shape : body) flag.push_back(std::move(shape));
  return flag;
}

Icon Horizontal(const std::vector<Color>& stripes) {
  std::vector<IconShape> body;
  const float step = 1.0F / static_cast<float>(stripes.size());
  for (std::size_t i = 0; i < stripes.size(); ++i) {
    body.push_back(Band(0.03F, step * static_cast<float>(i), 0.97F, step * static_cast<float>(i + 1), stripes[i]));
  }
  return Framed(std::move(body));
}

Icon Vertical(const std::vector<Color>& stripes) {
  std::vector<IconShape> body;
  const float step = 0.94F / static_cast<float>(stripes.size());
  for (std::size_t i = 0; i < stripes.size(); ++i) {
    body.push_back(
        Band(0.03F + step * static_cast<float>(i), 0.0F, 0.03F + step * static_cast<float>(i + 1), 1.0F, stripes[i]));
  }
  return Framed(std::move(body));
}

Icon Plain(const Color& field, std::vector<IconShape> emblem) {
  std::vector<IconShape> body{Band(0.03F, 0.0F, 0.97F, 1.0F, field)};
  for (auto& shape : emblem) body.push_back(std::move(shape));
  return Framed(std::move(body));
}

Icon English() {
  const Vector2 topLeft = At(0.03F, 0.0F);
  const Vector2 bottomRight = At(0.97F, 1.0F);
  const Vector2 topRight{bottomRight.x, topLeft.y};
  const Vector2 bottomLeft{topLeft.x, bottomRight.y};
  return Plain(kBlue, {Capsule(topLeft, bottomRight, 0.12F, kWhite), Capsule(topRight, bottomLeft, 0.12F, kWhite),
                       Capsule(topLeft, bottomRight, 0.04F, kRed), Capsule(topRight, bottomLeft, 0.04F, kRed),
                       Band(0.42F, 0.0F, 0.58F, 1.0F, kWhite), Band(0.03F, 0.38F, 0.97F, 0.62F, kWhite),
                       Band(0.46F, 0.0F, 0.54F, 1.0F, kRed), Band(0.03F, 0.43F, 0.97F, 0.57F, kRed)});
}

Icon Korean() {
  std::vector<Vector2> lower;
  const Vector2 centre = At(0.5F, 0.5F);
  // With y growing downward, angles from 0 to pi trace the lower half: the 17 points run from the
  // right end through the bottom to the left end, and the polygon closes along the diameter.
  for (int i = 0; i <= 16; ++i) {
    const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / 16.0F;
    lower.push_back({centre.x + std::cos(angle) * 0.17F, centre.y + std::sin(angle) * 0.17F});
  }
  return Plain(kWhite, {Disc(centre, 0.17F, kRed), Polygon(std::move(lower), kBlue)});
}

Icon Turkish() {
  // The red disc is smaller and 0.05 further right, so a white crescent is left, 0.08 thick on the
  // left and open to the right.
  return Plain(kRed, {Disc(At(0.42F, 0.5F), 0.16F, kWhite), Disc(At(0.47F, 0.5F), 0.13F, kRed),
                      FlagStar(At(0.64F, 0.5F), 0.07F, kWhite)});
}

Icon Chinese() {
  return Plain(kRed, {FlagStar(At(0.2F, 0.28F), 0.1F, kYellow), FlagStar(At(0.38F, 0.12F), 0.035F, kYellow),
                      FlagStar(At(0.45F, 0.25F), 0.035F, kYellow), FlagStar(At(0.45F, 0.42F), 0.035F, kYellow),
                      FlagStar(At(0.38F, 0.55F), 0.035F, kYellow)});
}

// Codes must match exactly; one without a branch gets the English flag, so a new locale needs its
// own line here.
Icon FlagOf(std::string_view code) {
  if (code == "de") return Horizontal({kInk, kRed, kYellow});
  if (code == "fr") return Vertical({kBlue, kWhite, kRed});
  if (code == "id") return Horizontal({kRed, kWhite});
  if (code == "it") return Vertical({kGreen, kWhite, kRed});
  if (code == "ja") return Plain(kWhite, {Disc(At(0.5F, 0.5F), 0.17F, kRed)});
  if (code == "ko") return Korean();
  if (code == "pt") {
    return Framed({Band(0.03F, 0.0F, 0.4F, 1.0F, kGreen), Band(0.4F, 0.0F, 0.97F, 1.0F, kRed),
                   Disc(At(0.4F, 0.5F), 0.13F, kYellow), Disc(At(0.4F, 0.5F), 0.08F, kRed)});
  }
  if (code == "ru") return Horizontal({kWhite, kBlue, kRed});
  if (code == "tr") return Turkish();
  if (code == "vi") return Plain(kRed, {FlagStar(At(0.5F, 0.5F), 0.15F, kYellow)});
  if (code == "zh") return Chinese();
  return English();
}

}  // namespace

void RegisterFlags() {
  for (const std::string_view code : stage::Localization::kLocales) {
    RegisterIcon("Textures/Multilingual/" + std::string(code) + "_flag", FlagOf(code), kFlagPx);
  }
}

}  // namespace Content::Menu
