/*
 * Paints a soft-edged band as plain triangles. Paint projects the rectangle's corners onto the
 * sweep direction, places the band's centre from the effect factor, clips the rectangle to each
 * half of the band and draws both slices in one call, with alpha falling from the centre to the
 * edges. The tween helper goes through the clamping setter.
 */
#include "stage/ui/ShineEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "stage/render/Renderer.h"
#include "stage/tween/Tweens.h"
#include "stage/ui/RectTransform.h"

namespace stage {
namespace {

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

// The part of a convex polygon where dot(p, direction) lies in [low, high] (Sutherland-Hodgman
// against the two lines).
std::vector<Vector2> ClipToSlab(std::vector<Vector2> polygon, Vector2 direction, float low, float high) {
  // The second pass negates the projection, so one `>=` test serves both limits: dot <= high
  // becomes -dot >= -high.
  for (const float sign : {1.0F, -1.0F}) {
    const float limit = sign > 0.0F ? low : -high;
    std::vector<Vector2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const Vector2 a = polygon[i];
      const Vector2 b = polygon[(i + 1) % polygon.size()];
      const float da = sign * Dot(a, direction) - limit;
      const float db = sign * Dot(b, direction) - limit;
      if (da >= 0.0F) kept.push_back(a);
      // An edge that crosses the line adds the crossing point: da = 2 and db = -6 put it 2 / 8 of
      // the way from a to b. Their signs differ here, so the divisor is not zero.
      if ((da >= 0.0F) != (db >= 0.0F)) kept.push_back(a + (b - a) * (da / (da - db)));
    }
    polygon = std::move(kept);
    if (polygon.size() < 3) return {};
  }
  return polygon;
}

}  // namespace

ShineEffect::ShineEffect() {
  SetColor(Color::White.WithAlpha(0.6F));
  SetRaycastTarget(false);
}

void ShineEffect::SetEffectFactor(float factor) { factor_ = std::clamp(factor, 0.0F, 1.0F); }

void ShineEffect::SetWidth(float width) { width_ = std::clamp(width, 0.0F, 1.0F); }

void ShineEffect::Paint(const UiPaintContext& context) const {
  const RectTransform* rect = Rect();
  const Color color = DrawColor(context);
  if (rect == nullptr || width_ <= 0.0F || color.a <= 0.0F) return;
  const UiRect area = rect->Rect();
  // The corners go round the perimeter in order, since the clipper treats neighbours, and the last
  // and first, as edges.
  const std::vector<Vector2> corners{
      area.Min(), {area.x, area.y + area.height}, area.Max(), {area.x + area.width, area.y}};
  const float radians = angleDegrees_ * std::numbers::pi_v<float> / 180.0F;
  const Vector2 direction{std::cos(radians), std::sin(radians)};
  float low = Dot(corners[0], direction);
  float high = low;
  for (const Vector2 corner : corners) {
    low = std::min(low, Dot(corner, direction));
    high = std::max(high, Dot(corner, direction));
  }
  // The band enters fully outside the rectangle at factor 0 and leaves it fully at 1.
  const float half = (high - low) * width_ * 0.5F;
  // With projections from 0 to 100 and a width of 0.25, half is 12.5 and the centre runs from
  // -12.5 to 112.5.
  const float centre = low - half + (high - low + 2.0F * half) * factor_;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  // Each half of the band is linear in brightness, so colouring the clipped corners is exact.
  for (const auto& [from, to] : {std::pair{centre - half, centre}, std::pair{centre, centre + half}}) {
    const std::vector<Vector2> slice = ClipToSlab(corners, direction, from, to);
    const int base = static_cast<int>(vertices.size());
    for (const Vector2 p : slice) {
      const float strength = 1.0F - std::abs(Dot(p, direction) - centre) / half;
      const Vector2 at = rect->LocalToScreen(p);
      vertices.push_back({{at.x, at.y}, color.WithAlpha(color.a * std::clamp(strength, 0.0F, 1.0F)).ToSdl(), {}});
    }
    // A fan from the first corner, valid because the slice is convex: five corners give three
    // triangles. `base` skips the vertices of the earlier slice.
    for (int i = 1; i + 1 < static_cast<int>(slice.size()); ++i)
      indices.insert(indices.end(), {base, base + i, base + i + 1});
  }
  if (!indices.empty()) context.renderer.DrawGeometry(vertices, indices);
}

Tween TweenEffectFactor(ShineEffect& shine, float to, double seconds) {
  Tween tween = TweenFloat([&shine] { return shine.EffectFactor(); },
                           [&shine](float factor) { shine.SetEffectFactor(factor); }, to, seconds);
  // Both callbacks hold a reference to the effect, so the tween has to be tied to its life.
  tween.SetTarget(&shine, shine.Life());
  return tween;
}

}  // namespace stage
