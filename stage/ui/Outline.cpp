/*
 * Draws a hollow frame as one ring of triangles between the object's rectangle and a copy grown by
 * the effect distance on each side. Paint builds both rectangles in local units and turns every
 * corner into screen pixels, so the frame follows the object's rotation and scale. The middle is
 * left unfilled.
 */
#include "stage/ui/Outline.h"

#include <algorithm>
#include <array>

#include "stage/render/Renderer.h"
#include "stage/ui/RectTransform.h"

namespace stage {

Outline::Outline() {
  SetColor({0.0F, 0.0F, 0.0F, 0.5F});
  SetRaycastTarget(false);
}

void Outline::SetEffectDistance(float distance) { distance_ = std::max(0.0F, distance); }

void Outline::Paint(const UiPaintContext& context) const {
  const RectTransform* rect = Rect();
  const Color color = DrawColor(context);
  if (rect == nullptr || distance_ <= 0.0F || color.a <= 0.0F) return;
  const UiRect inner = rect->Rect();
  const UiRect outer{inner.x - distance_, inner.y - distance_, inner.width + 2.0F * distance_,
                     inner.height + 2.0F * distance_};
  // Corners in the same turn for both rectangles; vertex 2i is inner, 2i + 1 outer.
  const auto corners = [](const UiRect& r) {
    return std::array<Vector2, 4>{r.Min(), Vector2{r.x, r.y + r.height}, r.Max(), Vector2{r.x + r.width, r.y}};
  };
  const auto innerCorners = corners(inner);
  const auto outerCorners = corners(outer);
  const SDL_Color c = color.ToSdl();
  std::array<Vertex, 8> vertices{};
  for (std::size_t i = 0; i < 4; ++i) {
    const Vector2 in = rect->LocalToScreen(innerCorners[i]);
    const Vector2 out = rect->LocalToScreen(outerCorners[i]);
    vertices[2 * i] = {{in.x, in.y}, c, {0.0F, 0.0F}};
    vertices[2 * i + 1] = {{out.x, out.y}, c, {0.0F, 0.0F}};
  }
  std::array<int, 24> indices{};
  for (int side = 0; side < 4; ++side) {
    const int a = 2 * side;
    // The last side wraps to the first corner: side 3 joins vertices 6 and 7 to 0 and 1.
    const int b = 2 * ((side + 1) % 4);
    // Two triangles for the side, sharing the diagonal from inner a to outer b.
    const std::array<int, 6> quad{a, a + 1, b + 1, a, b + 1, b};
    std::copy(quad.begin(), quad.end(), indices.begin() + side * 6);
  }
  context.renderer.DrawGeometry(vertices, indices);
}

}  // namespace stage
