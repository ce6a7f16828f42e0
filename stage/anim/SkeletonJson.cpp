/*
 * Reads typed values out of JSON for the skeleton loader. Each helper takes a place text, put at
 * the front of the error it throws, and SkeletonData::Parse turns that exception into a failed
 * Result. Required members go through RequireMember, while Number and ColorMember fall back to a
 * default when the key is absent. A member that is present with the wrong type is an error in both
 * cases.
 */
#include "stage/anim/SkeletonJson.h"

#include <fmt/format.h>
#include <cmath>

namespace stage::skeleton_json {

// The reference returned points into the given object, so it must not outlive that JSON.
const Json& RequireMember(const Json& object, std::string_view key, std::string_view where) {
  if (!object.is_object() || !object.contains(key)) {
    throw FormatError(fmt::format("{}: missing \"{}\"", where, key));
  }
  return object.at(key);
}

const Json& RequireArray(const Json& object, std::string_view key, std::string_view where) {
  const Json& member = RequireMember(object, key, where);
  if (!member.is_array()) throw FormatError(fmt::format("{}: \"{}\" must be an array", where, key));
  return member;
}

float Number(const Json& object, std::string_view key, float defaultValue, std::string_view where) {
  // A value that is not an object also gives the default, so callers that need an object must
  // check that themselves, as ParseBones does by reading the required name first.
  if (!object.is_object() || !object.contains(key)) return defaultValue;
  const Json& member = object.at(key);
  if (!member.is_number()) throw FormatError(fmt::format("{}: \"{}\" must be a number", where, key));
  const auto value = member.get<float>();
  // A number that fits a double may not fit a float: 1e39 becomes infinity and is refused here.
  if (!std::isfinite(value)) throw FormatError(fmt::format("{}: \"{}\" is not finite", where, key));
  return value;
}

std::string Text(const Json& object, std::string_view key, std::string_view where) {
  const Json& member = RequireMember(object, key, where);
  if (!member.is_string()) throw FormatError(fmt::format("{}: \"{}\" must be a string", where, key));
  return member.get<std::string>();
}

Color ParseColor(std::string_view hex, std::string_view where) {
  if (hex.size() != 6 && hex.size() != 8) {
    throw FormatError(fmt::format("{}: colour \"{}\" is not RRGGBB or RRGGBBAA", where, hex));
  }
  // Alpha starts at 255, so the six-digit form, which fills three bytes, is opaque.
  std::uint8_t bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < hex.size() / 2; ++i) {
    unsigned value = 0;
    for (const char ch : hex.substr(i * 2, 2)) {
      unsigned digit = 0;
      if (ch >= '0' && ch <= '9') {
        digit = static_cast<unsigned>(ch - '0');
      } else if (ch >= 'a' && ch <= 'f') {
        digit = static_cast<unsigned>(ch - 'a' + 10);
      } else if (ch >= 'A' && ch <= 'F') {
        digit = static_cast<unsigned>(ch - 'A' + 10);
      } else {
        throw FormatError(fmt::format("{}: colour \"{}\" has a character that is not hexadecimal", where, hex));
      }
      // The first digit is the high one: "8F" gives 8, then 8 * 16 + 15 = 143.
      value = value * 16 + digit;
    }
    bytes[i] = static_cast<std::uint8_t>(value);
  }
  return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

Color ColorMember(const Json& object, std::string_view key, const Color& defaultValue, std::string_view where) {
  if (!object.is_object() || !object.contains(key)) return defaultValue;
  const Json& member = object.at(key);
  if (!member.is_string()) throw FormatError(fmt::format("{}: \"{}\" must be a colour text", where, key));
  return ParseColor(member.get<std::string>(), where);
}

std::vector<Vector2> Points(const Json& object, std::string_view key, std::string_view where) {
  const Json& numbers = RequireArray(object, key, where);
  // An even count keeps numbers[i + 1] in range below. An empty array passes and gives no points.
  if (numbers.size() % 2 != 0) throw FormatError(fmt::format("{}: \"{}\" needs x,y pairs", where, key));
  std::vector<Vector2> points;
  points.reserve(numbers.size() / 2);
  for (std::size_t i = 0; i < numbers.size(); i += 2) {
    if (!numbers[i].is_number() || !numbers[i + 1].is_number()) {
      throw FormatError(fmt::format("{}: \"{}\" must hold numbers only", where, key));
    }
    points.push_back({numbers[i].get<float>(), numbers[i + 1].get<float>()});
    if (!std::isfinite(points.back().x) || !std::isfinite(points.back().y)) {
      throw FormatError(fmt::format("{}: \"{}\" holds a number that is not finite", where, key));
    }
  }
  return points;
}

}  // namespace stage::skeleton_json
