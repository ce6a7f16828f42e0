/*
 * Paints icons by measuring distances instead of rasterising outlines. RegisterIcon hands the
 * texture cache a callback that passes a pixel's centre to IconColor; this walks the shapes in
 * list order, asks SignedDistance how far the point lies from each edge and blends the colour in.
 * The builders only fill IconShape fields, whose meaning depends on the kind, so a builder and its
 * case in SignedDistance must change together. Sizes are fractions of the canvas, which lets one
 * icon be painted at different resolutions.
 */
#include "Content/Menu/IconPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "stage/render/Renderer.h"
#include "stage/render/TextureCache.h"
#include "stage/ui/UiSystem.h"

namespace Content::Menu {
namespace {

using stage::Vector2;

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Projects p onto the line through a and b, then clamps to the ends. With a (0, 0) and b (1, 0), p
// (1.3, 0.4) gives t = 1 and a distance of 0.5 from b.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab{b.x - a.x, b.y - a.y};
  const Vector2 ap{p.x - a.x, p.y - a.y};
  const float lengthSquared = ab.x * ab.x + ab.y * ab.y;
  // Equal ends would divide by zero; t = 0 then measures from a, so such a capsule becomes a disc.
  const float t = lengthSquared > 0.0F ? std::clamp((ap.x * ab.x + ap.y * ab.y) / lengthSquared, 0.0F, 1.0F) : 0.0F;
  return Length({ap.x - ab.x * t, ap.y - ab.y * t});
}

// Signed distance to the polygon's outline: negative inside (even-odd rule).
float PolygonDistance(Vector2 p, const std::vector<Vector2>& points) {
  float nearest = 1e9F;
  bool inside = false;
  // j trails i and starts at the last point, which brings in the closing edge.
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Vector2 a = points[i];
    const Vector2 b = points[j];
    nearest = std::min(nearest, SegmentDistance(p, a, b));
    // The two strict comparisons must differ, so a horizontal edge is skipped before the division
    // by b.y - a.y, and a corner at p's height is not counted twice.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside ? -nearest : nearest;
}

float SignedDistance(const IconShape& shape, Vector2 p) {
  switch (shape.kind) {
    case IconShape::Kind::Disc: return Length({p.x - shape.a.x, p.y - shape.a.y}) - shape.radius;
    case IconShape::Kind::Ring:
      return std::abs(Length({p.x - shape.a.x, p.y - shape.a.y}) - shape.radius) - shape.width * 0.5F;
    case IconShape::Kind::Capsule: return SegmentDistance(p, shape.a, shape.b) - shape.width * 0.5F;
    // Fewer than three points enclose nothing; 1.0 puts p far enough outside to leave no colour.
    case IconShape::Kind::Polygon: return shape.points.size() < 3 ? 1.0F : PolygonDistance(p, shape.points);
    case IconShape::Kind::Box: {
      // Measures against a box shrunk by the corner radius, then takes the radius off to round it.
      // For half size (0.29, 0.11) and radius 0.04, a point 0.29 right of the centre gives q =
      // (0.04, -0.07) and 0.04 + 0 - 0.04 = 0, exactly on the edge.
      const Vector2 q{std::abs(p.x - shape.a.x) - shape.b.x + shape.width,
                      std::abs(p.y - shape.a.y) - shape.b.y + shape.width};
      const Vector2 outside{std::max(q.x, 0.0F), std::max(q.y, 0.0F)};
      return Length(outside) + std::min(std::max(q.x, q.y), 0.0F) - shape.width;
    }
  }
  return 1.0F;
}

}  // namespace

IconShape Disc(Vector2 centre, float radius, const stage::Color& color) {
  return {IconShape::Kind::Disc, color, centre, {}, radius, 0.0F, {}};
}

IconShape Ring(Vector2 centre, float radius, float width, const stage::Color& color) {
  return {IconShape::Kind::Ring, color, centre, {}, radius, width, {}};
}

IconShape Capsule(Vector2 from, Vector2 to, float width, const stage::Color& color) {
  return {IconShape::Kind::Capsule, color, from, to, 0.0F, width, {}};
}

IconShape Polygon(std::vector<Vector2> points, const stage::Color& color) {
  return {IconShape::Kind::Polygon, color, {}, {}, 0.0F, 0.0F, std::move(points)};
}

IconShape Box(Vector2 centre, Vector2 halfSize, float cornerRadius, const stage::Color& color) {
  return {IconShape::Kind::Box, color, centre, halfSize, 0.0F, cornerRadius, {}};
}

IconShape Star(Vector2 centre, float outerRadius, float innerRadius, const stage::Color& color) {
  std::vector<Vector2> points;
  for (int i = 0; i < 10; ++i) {
    // Starts at -90 degrees, which is up because y grows downwards, and turns 36 degrees a step
    // between outer and inner corners.
    const float angle = -std::numbers::pi_v<float> / 2.0F + static_cast<float>(i) * std::numbers::pi_v<float> / 5.0F;
    const float radius = i % 2 == 0 ? outerRadius : innerRadius;
    points.push_back({centre.x + std::cos(angle) * radius, centre.y + std::sin(angle) * radius});
  }
  return Polygon(std::move(points), color);
}

Icon With(Icon base, std::vector<IconShape> more) {
  for (auto& shape : more) base.push_back(std::move(shape));
  return base;
}

stage::Color IconColor(const Icon& icon, Vector2 point, float pixel) {
  stage::Color result = stage::Color::Clear;
  for (const IconShape& shape : icon) {
    // The edge fades over one pixel: coverage is 0.5 on the outline, 1 from half a pixel inside
    // and 0 from half a pixel outside.
    const float coverage = std::clamp(0.5F - SignedDistance(shape, point) / pixel, 0.0F, 1.0F) * shape.color.a;
    if (coverage <= 0.0F) continue;
    // Straight-alpha "over".
    const float alpha = coverage + result.a * (1.0F - coverage);
    // Dividing by alpha keeps colours unmultiplied, so a half-covered pixel over nothing keeps the
    // full shape colour instead of a dark fringe.
    const auto mix = [&](float top, float below) {
      return alpha > 0.0F ? (top * coverage + below * result.a * (1.0F - coverage)) / alpha : 0.0F;
    };
    result = {mix(shape.color.r, result.r), mix(shape.color.g, result.g), mix(shape.color.b, result.b), alpha};
  }
  return result;
}

void RegisterIcon(const std::string& path, const Icon& icon, int sizePx) {
  stage::UiSystem* ui = stage::UiSystem::Current();
  if (ui == nullptr) return;
  const float pixel = 1.0F / static_cast<float>(sizePx);
  ui->GetRenderer().Textures().Generate(path, sizePx, sizePx, [&](int x, int y) {
    return IconColor(icon, {(static_cast<float>(x) + 0.5F) * pixel, (static_cast<float>(y) + 0.5F) * pixel}, pixel);
  });
}

}  // namespace Content::Menu
