/*
 * Turns text into ordered JSON and back, with parse errors returned as failed results, looks up
 * object members by exact name before scanning without regard to case, and converts floats to
 * doubles that print short.
 */
#include "stage/base/Json.h"

#include <array>
#include <charconv>

#include "stage/base/TextCase.h"

namespace stage {

Result<Json> ParseJson(std::string_view text) {
  try {
    return Result<Json>::Ok(Json::parse(text.begin(), text.end()));
  } catch (const Json::exception& error) {
    return Result<Json>::Fail(error.what());
  }
}

std::string DumpCompact(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

const Json* FindMemberIgnoreCase(const Json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (EqualsIgnoreCase(it.key(), key)) return &*it;
  }
  return nullptr;
}

const Json* FindMember(const Json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  const auto exact = object.find(key);
  return exact != object.end() ? &*exact : FindMemberIgnoreCase(object, key);
}

double JsonFloat(float value) {
  if (!std::isfinite(value)) return value;
  // Without a precision, to_chars gives the fewest digits that read back as the same float, so
  // 0.1f becomes "0.1" and then the double nearest 0.1.
  std::array<char, 32> buffer{};
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  double result = value;
  std::from_chars(buffer.data(), written.ptr, result);
  return result;
}

}  // namespace stage
