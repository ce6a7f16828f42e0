// Icons painted in code from a few shapes: each pixel takes the colour of the last shape that
// covers it, with soft edges, so the menu's icons need no image files.
#pragma once

#include <string>
#include <vector>

#include "stage/core/Vector.h"
#include "stage/render/RenderTypes.h"

namespace Content::Menu {

// One shape on a canvas of 1 x 1 units, y down from the top-left corner.
struct IconShape {
  enum class Kind { Disc, Ring, Capsule, Polygon, Box };
  Kind kind = Kind::Disc;
  stage::Color color;
  // Disc, Ring: centre and radius (Ring: `width` thick). Capsule: from a to b, `width` thick.
  // Polygon: the points. Box: centre `a`, half size `b`, corner radius `width`.
  stage::Vector2 a;
  stage::Vector2 b;
  float radius = 0.0F;
  float width = 0.0F;
  std::vector<stage::Vector2> points;
};

using Icon = std::vector<IconShape>;

IconShape Disc(stage::Vector2 centre, float radius, const stage::Color& color);
IconShape Ring(stage::Vector2 centre, float radius, float width, const stage::Color& color);
IconShape Capsule(stage::Vector2 from, stage::Vector2 to, float width, const stage::Color& color);
IconShape Polygon(std::vector<stage::Vector2> points, const stage::Color& color);
IconShape Box(stage::Vector2 centre, stage::Vector2 halfSize, float cornerRadius, const stage::Color& color);
// A five-pointed star, point up.
IconShape Star(stage::Vector2 centre, float outerRadius, float innerRadius, const stage::Color& color);

// `base` with `more` painted over it.
[[nodiscard]] Icon With(Icon base, std::vector<IconShape> more);

// The colour of the icon at a point of its unit canvas; clear where no shape lies.
[[nodiscard]] stage::Color IconColor(const Icon& icon, stage::Vector2 point, float pixel);

// Registers the icon as a texture under `path` in the current UI's texture cache; nothing when
// there is no UI (tests without a renderer).
void RegisterIcon(const std::string& path, const Icon& icon, int sizePx);

}  // namespace Content::Menu

// The shapes by their short names, for the files that paint icons: `using namespace Menu::Shapes;`.
namespace Content::Menu::Shapes {
using Menu::Box;
using Menu::Capsule;
using Menu::Disc;
using Menu::Icon;
using Menu::Polygon;
using Menu::Ring;
using Menu::Star;
using Menu::With;
}  // namespace Content::Menu::Shapes
