// What a slot shows: a vector shape (polygon, circle, line with a width) or a textured mesh, kept
// as triangles in the space of the slot's bone so drawing only transforms vertices.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stage/base/Json.h"
#include "stage/render/RenderTypes.h"

namespace stage {

struct AttachmentVertex {
  Vector2 position;
  Vector2 uv;
  Color color = Color::White;
};

class Attachment final {
 public:
  enum class Kind { Polygon, Circle, Line, Mesh };

  // Reads one attachment object; throws skeleton_json::FormatError naming `where`.
  [[nodiscard]] static Attachment Parse(std::string name, const Json& json, std::string_view where);

  [[nodiscard]] const std::string& Name() const { return name_; }
  [[nodiscard]] Kind GetKind() const { return kind_; }
  // Empty unless the attachment is a textured mesh.
  [[nodiscard]] const std::string& TexturePath() const { return texturePath_; }
  [[nodiscard]] const std::vector<AttachmentVertex>& Vertices() const { return vertices_; }
  [[nodiscard]] const std::vector<int>& Indices() const { return indices_; }

 private:
  void AddCircle(Vector2 centre, float radius, const Color& color);
  void AddQuad(Vector2 from, Vector2 to, float width, const Color& color);

  std::string name_;
  Kind kind_ = Kind::Polygon;
  std::string texturePath_;
  std::vector<AttachmentVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace stage
