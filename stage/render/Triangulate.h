// Triangulation of simple polygons (convex or not) by ear clipping, for filled shapes.
#pragma once

#include <span>
#include <vector>

#include "stage/render/RenderTypes.h"

namespace stage {

// Indices into `points`, three per triangle; either winding; empty for fewer than three points.
[[nodiscard]] std::vector<int> TriangulatePolygon(std::span<const Vector2> points);

}  // namespace stage
