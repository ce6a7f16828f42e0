/*
 * Draws the battle backgrounds from code: for each background index it registers four layer
 * templates, from the near ground to the distant sky. A registered function picks its palette and
 * calls its layer's builder, which fills MeshBuilders with coloured shapes and attaches them to
 * the root under sort orders from -400 for the sky to -99 for the ground details. All variation
 * comes from Hash, driven by a seed derived from the index, so a layer looks the same whenever it
 * is built. The palette and layer tables are constants that the registered functions go on
 * reading.
 */
#include "Content/Battle/BackgroundTemplates.h"

#include "Content/Battle/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include "stage/core/Object.h"
#include "stage/core/Templates.h"
#include "stage/render/RenderTypes.h"

namespace Content {
namespace {

using stage::Color;
using stage::Vector2;

// The colours of one background index, sky to ground.
struct Palette {
  // kPalettes fills these fields by position, so adding or moving one means changing each row in
  // the same way.
  Color skyTop;
  Color skyBottom;
  Color sun;
  Color cloud;
  Color farRidge;
  Color ridge;
  Color peak;
  Color hills;
  Color treeTrunk;
  Color treeCrown;
  Color groundTop;
  Color groundBottom;
  Color grass;
  Color stone;
  // Rows that stop after the stone colour keep these defaults: round-crowned trees and no stars.
  // To turn trees off, a row has to spell out all three.
  bool pines = false;
  bool stars = false;
  bool trees = true;
};

// Opaque unless a fourth value is given, as the cloud colours do.
constexpr Color Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
  return Color::FromBytes(r, g, b, a);
}

// 1 spring meadow, 2 autumn wood, 3 desert, 4 snowfield, 5 dusk, 6 night.
const std::array<Palette, kBackgroundCount> kPalettes{{
    {Rgb(96, 163, 226), Rgb(200, 230, 246), Rgb(255, 246, 196), Rgb(255, 255, 255, 215), Rgb(168, 196, 222),
     Rgb(120, 152, 186), Rgb(236, 242, 248), Rgb(112, 170, 92), Rgb(104, 74, 52), Rgb(62, 132, 66),
     Rgb(122, 178, 78), Rgb(122, 92, 60), Rgb(84, 150, 58), Rgb(150, 146, 136)},
    {Rgb(120, 150, 200), Rgb(246, 214, 170), Rgb(255, 226, 160), Rgb(255, 246, 232, 200), Rgb(176, 170, 190),
     Rgb(138, 124, 146), Rgb(226, 220, 224), Rgb(176, 132, 70), Rgb(92, 64, 44), Rgb(204, 104, 44),
     Rgb(170, 140, 70), Rgb(120, 84, 54), Rgb(150, 122, 52), Rgb(146, 132, 118)},
    {Rgb(112, 178, 230), Rgb(250, 232, 186), Rgb(255, 250, 210), Rgb(255, 255, 250, 150), Rgb(226, 196, 150),
     Rgb(206, 160, 104), Rgb(240, 214, 170), Rgb(224, 180, 112), Rgb(120, 96, 60), Rgb(96, 140, 70),
     Rgb(232, 196, 130), Rgb(190, 142, 86), Rgb(206, 170, 100), Rgb(176, 136, 96), false, false, false},
    {Rgb(150, 180, 214), Rgb(228, 236, 244), Rgb(250, 250, 240), Rgb(255, 255, 255, 225), Rgb(196, 210, 228),
     Rgb(150, 168, 196), Rgb(250, 252, 255), Rgb(222, 232, 242), Rgb(90, 70, 60), Rgb(58, 100, 88),
     Rgb(236, 242, 248), Rgb(170, 180, 196), Rgb(206, 218, 232), Rgb(140, 146, 160), true},
    {Rgb(70, 60, 120), Rgb(246, 150, 110), Rgb(255, 200, 130), Rgb(250, 180, 170, 170), Rgb(150, 104, 140),
     Rgb(104, 72, 110), Rgb(196, 140, 150), Rgb(86, 80, 96), Rgb(52, 40, 48), Rgb(70, 66, 70),
     Rgb(112, 110, 84), Rgb(70, 58, 52), Rgb(86, 96, 60), Rgb(110, 100, 100)},
    {Rgb(14, 20, 52), Rgb(52, 70, 118), Rgb(236, 238, 214), Rgb(170, 180, 210, 90), Rgb(50, 62, 100),
     Rgb(36, 44, 76), Rgb(120, 132, 170), Rgb(36, 56, 62), Rgb(30, 26, 30), Rgb(28, 52, 50),
     Rgb(58, 82, 72), Rgb(30, 36, 40), Rgb(48, 74, 58), Rgb(80, 86, 98), true, true},
}};

// Repeatable pseudo-random numbers in [0, 1): the same index always draws the same landscape.
float Hash(int seed, int i) {
  // Mixes seed and index in unsigned arithmetic, where overflow wraps by definition, so negative
  // indices work too.
  std::uint32_t h = static_cast<std::uint32_t>(seed) * 0x9E3779B1U ^ static_cast<std::uint32_t>(i) * 0x85EBCA77U;
  h ^= h >> 15;
  h *= 0x2C1B3C6DU;
  h ^= h >> 12;
  h *= 0x297A2D39U;
  h ^= h >> 15;
  // Keeps 24 bits, which a float holds exactly, so the largest result stays below 1 instead of
  // rounding up to it. 0x800000 gives 0.5.
  return static_cast<float>(h & 0xFFFFFFU) / static_cast<float>(0x1000000U);
}

// Smooth value noise in [0, 1) along x, one knot every `spacing` units.
float Noise(int seed, float x, float spacing) {
  const float t = x / spacing;
  // floor, not a cast, finds the knot to the left for negative x too: x = -3 with spacing 9 gives
  // knot -1 and f = 0.667.
  const float knot = std::floor(t);
  const float f = t - knot;
  // Eases the blend so the slope is zero at each knot and neighbouring spans join without a kink;
  // f = 0.667 becomes 0.741.
  const float smooth = f * f * (3.0F - 2.0F * f);
  const int i = static_cast<int>(knot);
  return Hash(seed, i) + (Hash(seed, i + 1) - Hash(seed, i)) * smooth;
}

// A ridge line across the whole layer: height between `low` and `high`, knots `spacing` apart,
// with a finer wobble on top so edges are not smooth curves.
std::vector<Vector2> RidgeLine(int seed, float low, float high, float spacing) {
  std::vector<Vector2> line;
  // Takes six samples per knot spacing. The extra 0.01 keeps rounding in the summed x from losing
  // the point at the right edge.
  for (float x = kBackgroundLeftX; x <= kBackgroundRightX + 0.01F; x += spacing / 6.0F) {
    const float broad = Noise(seed, x, spacing);
    const float fine = Noise(seed + 97, x, spacing / 5.0F);
    // The weights add up to 1 and both noises stay in [0, 1), so the height can't leave the range.
    // With low 2.5, high 8 and both noises at 0.5 it is 5.25.
    line.push_back({x, low + (high - low) * (0.8F * broad + 0.2F * fine)});
  }
  return line;
}

float HeightAt(const std::vector<Vector2>& line, float x) {
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    if (x <= line[i + 1].x) {
      const float t = (x - line[i].x) / (line[i + 1].x - line[i].x);
      return line[i].y + (line[i + 1].y - line[i].y) * t;
    }
  }
  return line.empty() ? 0.0F : line.back().y;
}

// Three overlapping ellipses, with offsets and radii all scaled by size, so a cloud keeps its
// shape at any size.
void Cloud(MeshBuilder& mesh, Vector2 at, float size, const Color& color) {
  mesh.Ellipse(at, {1.4F * size, 0.45F * size}, color);
  mesh.Ellipse({at.x - 0.6F * size, at.y + 0.2F * size}, {0.6F * size, 0.45F * size}, color);
  mesh.Ellipse({at.x + 0.3F * size, at.y + 0.35F * size}, {0.75F * size, 0.55F * size}, color);
}

// Layer 4: the sky, its sun or moon, stars and slow clouds.
void BuildSky(stage::Object& root, const Palette& palette, int seed) {
  MeshBuilder sky;
  // The lower band is flat in the colour the upper gradient ends with, so no seam shows where they
  // meet at y = 3.
  sky.Quad({kBackgroundLeftX, -8.0F}, {kBackgroundRightX, 3.0F}, palette.skyBottom, palette.skyBottom);
  sky.Quad({kBackgroundLeftX, 3.0F}, {kBackgroundRightX, 16.0F}, palette.skyTop, palette.skyBottom);
  sky.AddTo(root, "Sky", -400);

  MeshBuilder lights;
  if (palette.stars) {
    for (int i = 0; i < 160; ++i) {
      // Each property draws from its own seed offset; with a shared one, a star's height or size
      // would follow from its x.
      const Vector2 at{kBackgroundLeftX + (kBackgroundRightX - kBackgroundLeftX) * Hash(seed, i),
                       4.0F + 11.0F * Hash(seed + 1, i)};
      lights.Ellipse(at, Vector2{0.035F, 0.035F} * (1.0F + 1.5F * Hash(seed + 2, i)), palette.sun.WithAlpha(0.85F), 6);
    }
  }
  // Indices 500 and 501 lie past the 160 star indices, so the sun or moon doesn't repeat a star's
  // number under the same seed.
  const Vector2 sun{2.0F + 26.0F * Hash(seed, 500), 6.6F + 1.2F * Hash(seed, 501)};
  // Two faint, wider discs make the glow around the solid one.
  lights.Ellipse(sun, {2.6F, 2.6F}, palette.sun.WithAlpha(0.12F), 32);
  lights.Ellipse(sun, {1.7F, 1.7F}, palette.sun.WithAlpha(0.22F), 32);
  lights.Ellipse(sun, {1.05F, 1.05F}, palette.sun, 32);
  lights.AddTo(root, "Lights", -399);

  MeshBuilder clouds;
  for (int i = 0; i < 14; ++i) {
    // Slots are 9 units apart and the shift stays under 5, so clouds look scattered yet keep their
    // order and spread across the layer.
    const Vector2 at{kBackgroundLeftX + 9.0F * static_cast<float>(i) + 5.0F * Hash(seed + 3, i),
                     6.0F + 6.0F * Hash(seed + 4, i)};
    Cloud(clouds, at, 0.8F + 0.9F * Hash(seed + 5, i), palette.cloud);
  }
  clouds.AddTo(root, "Clouds", -398);
}

// Layer 3: two mountain ranges, the farther paler, with light on their tops.
void BuildMountains(stage::Object& root, const Palette& palette, int seed) {
  MeshBuilder far;
  // Fades into the lower sky colour toward its foot, as haze would; the nearer range below goes
  // just half the way.
  far.Ridge(RidgeLine(seed + 10, 2.5F, 8.0F, 9.0F), -4.0F, palette.farRidge, palette.skyBottom);
  far.AddTo(root, "FarRange", -300);

  MeshBuilder near;
  const std::vector<Vector2> line = RidgeLine(seed + 11, 1.0F, 6.5F, 7.0F);
  near.Ridge(line, -4.0F, palette.ridge, Color::Lerp(palette.ridge, palette.skyBottom, 0.5F));
  // Caps on the high peaks (snow, sand or sunlit rock by the palette), deepest at the summit and
  // tapering to nothing at the cap line.
  constexpr float kCapLine = 4.4F;
  // Cap thickness at a given height: 0 up to y = 4.4, 0.7 at 5.4, and no more than 1.2 from about
  // 6.1 up.
  const auto depth = [](float y) { return std::clamp((y - kCapLine) * 0.7F, 0.0F, 1.2F); };
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const Vector2 a = line[i];
    const Vector2 b = line[i + 1];
    // Segments lying wholly below the cap line add nothing. One that crosses it stays, and its
    // zero-depth end closes the cap to a point.
    if (depth(a.y) <= 0.0F && depth(b.y) <= 0.0F) continue;
    const Vector2 aLow{a.x, a.y - depth(a.y)};
    const Vector2 bLow{b.x, b.y - depth(b.y)};
    near.Triangle(aLow, a, b, palette.peak, palette.peak, palette.peak);
    near.Triangle(aLow, b, bLow, palette.peak, palette.peak, palette.peak);
  }
  near.AddTo(root, "Range", -299);
}

// All measures are fractions of height, from the foot upward. Shade moves the crown's colour
// toward black, 0 leaving it as it is.
void Tree(MeshBuilder& mesh, Vector2 foot, float height, const Palette& palette, float shade) {
  const Color crown = Color::Lerp(palette.treeCrown, Color::Black, shade);
  mesh.Quad({foot.x - 0.06F * height, foot.y}, {foot.x + 0.06F * height, foot.y + 0.45F * height}, palette.treeTrunk,
            palette.treeTrunk);
  if (palette.pines) {
    // Three stacked triangles, narrower toward the top. For a height of 2 the bases are at 0.5,
    // 0.94 and 1.38, and the tip reaches 2.22, a little over the nominal height.
    for (int tier = 0; tier < 3; ++tier) {
      const float base = foot.y + height * (0.25F + 0.22F * static_cast<float>(tier));
      const float half = height * (0.34F - 0.08F * static_cast<float>(tier));
      mesh.Triangle({foot.x - half, base}, {foot.x, base + 0.42F * height}, {foot.x + half, base}, crown);
    }
    return;
  }
  mesh.Ellipse({foot.x, foot.y + 0.62F * height}, {0.34F * height, 0.3F * height}, crown);
  mesh.Ellipse({foot.x - 0.16F * height, foot.y + 0.52F * height}, {0.22F * height, 0.2F * height}, crown);
  mesh.Ellipse({foot.x + 0.18F * height, foot.y + 0.54F * height}, {0.2F * height, 0.19F * height}, crown);
}

// Layer 2: rolling hills, with a wood on them where the land has trees and dunes where not.
void BuildHills(stage::Object& root, const Palette& palette, int seed) {
  // Kept after the mesh is built, because the trees read their footing from the same line.
  const std::vector<Vector2> line = RidgeLine(seed + 20, 0.3F, 2.6F, 6.0F);
  MeshBuilder hills;
  hills.Ridge(line, -5.0F, palette.hills, Color::Lerp(palette.hills, palette.groundBottom, 0.6F));
  hills.AddTo(root, "Hills", -200);
  if (!palette.trees) return;
  MeshBuilder wood;
  for (int i = 0; i < 90; ++i) {
    // Leaves about a third of the slots empty, so the wood has gaps instead of an even row.
    if (Hash(seed + 21, i) < 0.35F) continue;
    const float x = kBackgroundLeftX + 1.45F * static_cast<float>(i) + 0.6F * Hash(seed + 22, i);
    // The foot sits 0.15 below the hill line, so on a slope neither side of the trunk hangs in the
    // air.
    Tree(wood, {x, HeightAt(line, x) - 0.15F}, 1.2F + 0.9F * Hash(seed + 23, i), palette, 0.25F * Hash(seed + 24, i));
  }
  wood.AddTo(root, "Wood", -199);
}

// Layer 1: the ground strip the armies stand on, a grass edge, tufts and stones.
void BuildGround(stage::Object& root, const Palette& palette, int seed) {
  MeshBuilder ground;
  // Soil and grass edge meet at 0.35 below the ground height; the grass rises 0.25 above it, which
  // is the top the tufts start from.
  ground.Quad({kBackgroundLeftX, kBackgroundGroundY - 8.0F}, {kBackgroundRightX, kBackgroundGroundY - 0.35F},
              palette.groundTop, palette.groundBottom);
  ground.Quad({kBackgroundLeftX, kBackgroundGroundY - 0.35F}, {kBackgroundRightX, kBackgroundGroundY + 0.25F},
              palette.grass, Color::Lerp(palette.grass, palette.groundTop, 0.7F));
  ground.AddTo(root, "Ground", -100);

  MeshBuilder details;
  const float top = kBackgroundGroundY + 0.25F;
  for (int i = 0; i < 260; ++i) {
    const float x = kBackgroundLeftX + 0.5F * static_cast<float>(i) + 0.3F * Hash(seed + 30, i);
    const float height = 0.12F + 0.22F * Hash(seed + 31, i);
    const Color blade = Color::Lerp(palette.grass, Color::Black, 0.15F * Hash(seed + 32, i));
    // Roots lie 0.05 under the grass edge so that no gap shows, and the tip leans by up to 0.025
    // to either side.
    details.Triangle({x - 0.08F, top - 0.05F}, {x + 0.05F * (Hash(seed + 33, i) - 0.5F), top + height},
                     {x + 0.08F, top - 0.05F}, blade);
  }
  for (int i = 0; i < 46; ++i) {
    // Places stones from 0.9 to 6.4 below the ground height, inside the soil, which goes down to
    // 8.
    const Vector2 at{kBackgroundLeftX + 2.8F * static_cast<float>(i) + 2.0F * Hash(seed + 34, i),
                     kBackgroundGroundY - 0.9F - 5.5F * Hash(seed + 35, i)};
    const float size = 0.12F + 0.22F * Hash(seed + 36, i);
    details.Ellipse(at, {size * 1.5F, size}, palette.stone.WithAlpha(0.9F), 10);
    // A smaller, lighter ellipse up and to the left makes the stone look lit from that side.
    details.Ellipse({at.x - 0.3F * size, at.y + 0.3F * size}, {size * 0.6F, size * 0.35F},
                    Color::Lerp(palette.stone, Color::White, 0.35F), 8);
  }
  details.AddTo(root, "Details", -99);
}

using LayerBuilder = void (*)(stage::Object&, const Palette&, int);

// Ties a layer's path parts to the function that draws it, so the registered path and its content
// can't drift apart.
struct LayerKind {
  const char* folder;
  const char* stem;
  LayerBuilder build;
};

// The position is the layer number minus one, and both functions below rely on that order.
const std::array<LayerKind, 4> kLayers{{{"Layer1", "near", BuildGround},
                                        {"Layer2", "far", BuildHills},
                                        {"Layer3", "faraway", BuildMountains},
                                        {"Layer4", "farfaraway", BuildSky}}};

}  // namespace

// Layers count from 1: layer 3 with index 2 gives Prefabs/Background/Layer3/faraway2. A layer
// outside 1 to 4 makes at() throw std::out_of_range, while the index goes into the text unchecked.
std::string BackgroundLayerPath(int layer, int index) {
  const LayerKind& kind = kLayers.at(static_cast<std::size_t>(layer - 1));
  return fmt::format("Prefabs/Background/{}/{}{}", kind.folder, kind.stem, index);
}

void RegisterBackgroundTemplates() {
  for (int index = 1; index <= kBackgroundCount; ++index) {
    const Palette& palette = kPalettes.at(static_cast<std::size_t>(index - 1));
    for (int layer = 1; layer <= static_cast<int>(kLayers.size()); ++layer) {
      const LayerBuilder build = kLayers.at(static_cast<std::size_t>(layer - 1)).build;
      // The palette is captured by reference, which holds because kPalettes lives as long as the
      // program. Multiplying by 131 keeps the indices' random numbers apart: the largest offset
      // added to a seed is 117, for the fine noise of the hills, so index 1 uses seeds up to 248
      // and index 2 starts at 262.
      stage::Templates::Register(BackgroundLayerPath(layer, index),
                                 [build, &palette, index](stage::Object& root) { build(root, palette, index * 131); });
    }
  }
}

}  // namespace Content
