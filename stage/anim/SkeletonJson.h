// Reading helpers of the skeleton file format: required members, colours as hex text, and the
// error type the loader turns into one message naming the file and the place.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "stage/base/Json.h"
#include "stage/render/RenderTypes.h"

namespace stage::skeleton_json {

// Thrown only inside the loader and caught at its edge; callers see a Result.
class FormatError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[nodiscard]] const Json& RequireMember(const Json& object, std::string_view key, std::string_view where);
[[nodiscard]] const Json& RequireArray(const Json& object, std::string_view key, std::string_view where);
// A number member, or the default when absent; present but not a number is an error.
[[nodiscard]] float Number(const Json& object, std::string_view key, float defaultValue, std::string_view where);
[[nodiscard]] std::string Text(const Json& object, std::string_view key, std::string_view where);
// "RRGGBB" or "RRGGBBAA"; the default when absent.
[[nodiscard]] Color ColorMember(const Json& object, std::string_view key, const Color& defaultValue,
                                std::string_view where);
[[nodiscard]] Color ParseColor(std::string_view hex, std::string_view where);
// x,y pairs from a flat number array.
[[nodiscard]] std::vector<Vector2> Points(const Json& object, std::string_view key, std::string_view where);

}  // namespace stage::skeleton_json
