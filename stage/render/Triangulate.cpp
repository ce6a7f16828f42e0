/*
 * Cuts a polygon into triangles by removing one convex, empty corner at a time from a ring of
 * point indices until three are left. The sign of the area makes the convexity test work for both
 * windings.
 */
#include "stage/render/Triangulate.h"

#include <numeric>

namespace stage {
namespace {

float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// A point on an edge counts as inside, so a corner touching the candidate triangle blocks it.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  const float d1 = Cross(a, b, p);
  const float d2 = Cross(b, c, p);
  const float d3 = Cross(c, a, p);
  const bool negative = d1 < 0.0F || d2 < 0.0F || d3 < 0.0F;
  const bool positive = d1 > 0.0F || d2 > 0.0F || d3 > 0.0F;
  return !(negative && positive);
}

}  // namespace

std::vector<int> TriangulatePolygon(std::span<const Vector2> points) {
  std::vector<int> triangles;
  if (points.size() < 3) return triangles;
  std::vector<int> ring(points.size());
  std::iota(ring.begin(), ring.end(), 0);
  // Twice the signed area; just its sign is used.
  float area = 0.0F;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vector2 a = points[i];
    const Vector2 b = points[(i + 1) % points.size()];
    area += a.x * b.y - b.x * a.y;
  }
  const float winding = area >= 0.0F ? 1.0F : -1.0F;
  // A self-intersecting outline has no ear at some point; the guard stops there instead of looping.
  std::size_t guard = ring.size() * ring.size();
  std::size_t i = 0;
  while (ring.size() > 3 && guard-- > 0) {
    const std::size_t n = ring.size();
    const int prev = ring[(i + n - 1) % n];
    const int cur = ring[i % n];
    const int next = ring[(i + 1) % n];
    bool ear = Cross(points[prev], points[cur], points[next]) * winding > 0.0F;
    for (std::size_t k = 0; ear && k < n; ++k) {
      const int other = ring[k];
      if (other != prev && other != cur && other != next &&
          InTriangle(points[other], points[prev], points[cur], points[next])) {
        ear = false;
      }
    }
    if (ear) {
      // The unit square 0, 1, 2, 3 clips corner 0 first, giving {3, 0, 1} and leaving {1, 2, 3}.
      // The index stays put, as the next corner has moved into its place.
      triangles.insert(triangles.end(), {prev, cur, next});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % n));
    } else {
      ++i;
    }
  }
  // If the guard ended the loop with more corners left, just the ears clipped so far are returned.
  if (ring.size() == 3) triangles.insert(triangles.end(), {ring[0], ring[1], ring[2]});
  return triangles;
}

}  // namespace stage
