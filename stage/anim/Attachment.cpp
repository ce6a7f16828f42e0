/*
 * Builds the triangles of one attachment from its JSON description. Parse picks the shape by its
 * type, checks the fields it needs and throws on bad input, so a returned attachment has complete
 * triangles. Circles and lines are assembled by AddCircle and AddQuad, which append to the same
 * vertex and index lists and offset their indices by the vertices already there.
 */
#include "stage/anim/Attachment.h"

#include <fmt/format.h>
#include <cmath>
#include <numbers>

#include "stage/anim/SkeletonJson.h"
#include "stage/render/Triangulate.h"

namespace stage {

namespace {
constexpr int kCircleSegments = 20;
// Joints of a line are rounded with small discs, so the bent limbs of line-drawn figures show no gaps.
constexpr int kJointSegments = 8;
}  // namespace

using skeleton_json::FormatError;

Attachment Attachment::Parse(std::string name, const Json& json, std::string_view where) {
  Attachment attachment;
  attachment.name_ = std::move(name);
  const std::string type = json.contains("type") ? skeleton_json::Text(json, "type", where) : "polygon";
  const Color color = skeleton_json::ColorMember(json, "color", Color::White, where);
  if (type == "polygon") {
    attachment.kind_ = Kind::Polygon;
    const std::vector<Vector2> points = skeleton_json::Points(json, "points", where);
    if (points.size() < 3) throw FormatError(fmt::format("{}: a polygon needs at least three points", where));
    // The indices refer to positions in the point list, so the vertices have to be added in that
    // same order.
    attachment.indices_ = TriangulatePolygon(points);
    for (const Vector2 p : points) attachment.vertices_.push_back({p, {}, color});
  } else if (type == "circle") {
    attachment.kind_ = Kind::Circle;
    const float radius = skeleton_json::Number(json, "radius", 0.0F, where);
    // The default of 0 makes a missing radius fail here too; the line width works the same way.
    if (radius <= 0.0F) throw FormatError(fmt::format("{}: a circle needs a positive \"radius\"", where));
    attachment.AddCircle({skeleton_json::Number(json, "x", 0.0F, where), skeleton_json::Number(json, "y", 0.0F, where)},
                         radius, color);
  } else if (type == "line") {
    attachment.kind_ = Kind::Line;
    const std::vector<Vector2> points = skeleton_json::Points(json, "points", where);
    const float width = skeleton_json::Number(json, "width", 0.0F, where);
    if (points.size() < 2) throw FormatError(fmt::format("{}: a line needs at least two points", where));
    if (width <= 0.0F) throw FormatError(fmt::format("{}: a line needs a positive \"width\"", where));
    // Each pair of neighbouring points gives a quad and every point a disc, so the two ends of the
    // line are round as well. Three points make 2 quads and 3 discs: 2 * 4 + 3 * 9 = 35 vertices.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) attachment.AddQuad(points[i], points[i + 1], width, color);
    for (const Vector2 p : points) attachment.AddCircle(p, width * 0.5F, color);
  } else if (type == "mesh") {
    attachment.kind_ = Kind::Mesh;
    attachment.texturePath_ = skeleton_json::Text(json, "texture", where);
    const std::vector<Vector2> positions = skeleton_json::Points(json, "vertices", where);
    const std::vector<Vector2> uvs = skeleton_json::Points(json, "uvs", where);
    if (uvs.size() != positions.size()) {
      throw FormatError(fmt::format("{}: \"uvs\" must have one pair per vertex", where));
    }
    for (std::size_t i = 0; i < positions.size(); ++i) attachment.vertices_.push_back({positions[i], uvs[i], color});
    for (const Json& index : skeleton_json::RequireArray(json, "triangles", where)) {
      // The fallback of -1 sends an entry that is not a usable number into the range error below.
      const int value = JsonAs<int>(index, -1);
      if (value < 0 || static_cast<std::size_t>(value) >= positions.size()) {
        throw FormatError(fmt::format("{}: triangle index out of range", where));
      }
      attachment.indices_.push_back(value);
    }
    if (attachment.indices_.empty() || attachment.indices_.size() % 3 != 0) {
      throw FormatError(fmt::format("{}: \"triangles\" needs three indices per triangle", where));
    }
  } else {
    throw FormatError(fmt::format("{}: unknown attachment type \"{}\"", where, type));
  }
  return attachment;
}

void Attachment::AddCircle(Vector2 centre, float radius, const Color& color) {
  // Reads the kind, so Parse has to set it before adding any circle.
  const int segments = kind_ == Kind::Circle ? kCircleSegments : kJointSegments;
  const int first = static_cast<int>(vertices_.size());
  vertices_.push_back({centre, {}, color});
  for (int i = 0; i < segments; ++i) {
    const float angle = 2.0F * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
    vertices_.push_back({{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)}, {}, color});
    // A fan around the centre, with the modulo closing the ring: for 8 segments starting at vertex
    // 0, the last triangle is 0, 8, 1.
    indices_.insert(indices_.end(), {first, first + 1 + i, first + 1 + (i + 1) % segments});
  }
}

void Attachment::AddQuad(Vector2 from, Vector2 to, float width, const Color& color) {
  const Vector2 along = to - from;
  const float length = along.Length();
  // Two equal neighbouring points have no direction, and the division below would fail. Nothing is
  // lost, as Parse still puts a disc on each of them.
  if (length <= 0.0F) return;
  // Half the width, at a right angle to the line: from (0, 0) to (10, 0) with width 4 it is (0,
  // 2), so the corners lie 2 above and 2 below.
  const Vector2 side{-along.y / length * width * 0.5F, along.x / length * width * 0.5F};
  const int first = static_cast<int>(vertices_.size());
  for (const Vector2 p : {from + side, to + side, to - side, from - side}) vertices_.push_back({p, {}, color});
  // The corners run around the outline, so both triangles share the diagonal from the first to the
  // third.
  indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

}  // namespace stage
