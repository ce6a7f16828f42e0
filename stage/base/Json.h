// JSON over nlohmann's ordered_json (member order is observable in saved records) with the
// tolerant reads configuration and save records need: absent, null or mistyped -> the default.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "stage/base/Result.h"

namespace stage {

using Json = nlohmann::ordered_json;

// Never throws; the error text says where the text went wrong.
[[nodiscard]] Result<Json> ParseJson(std::string_view text);
// Member order kept, no whitespace; invalid UTF-8 in strings is replaced rather than thrown on.
[[nodiscard]] std::string DumpCompact(const Json& json);

[[nodiscard]] const Json* FindMemberIgnoreCase(const Json& object, std::string_view key);
// The exact member if there is one, else the first whose name matches ignoring ASCII case, the way
// the records' original deserializer matched names. nullptr when absent or not an object.
[[nodiscard]] const Json* FindMember(const Json& object, std::string_view key);

// The double whose shortest text is the float's shortest text, so a float member is written as
// "0.1" rather than "0.10000000149011612".
[[nodiscard]] double JsonFloat(float value);

namespace detail {
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

template <std::integral T>
bool FitsFloating(double value) {
  // Exclusive upper bound 2^digits is exact in a double, unlike max() for 64-bit types.
  const double upper = std::ldexp(1.0, std::numeric_limits<T>::digits);
  const double lower = std::is_signed_v<T> ? -upper : 0.0;
  return std::isfinite(value) && std::trunc(value) >= lower && std::trunc(value) < upper;
}

template <std::floating_point T>
bool FitsFloating(double value) {
  return std::isfinite(value) && std::fabs(value) <= static_cast<double>(std::numeric_limits<T>::max());
}
}  // namespace detail

// Reads one JSON value as T: bool, an integer or floating type (integers and floats coerce into
// each other, truncating toward zero; out of T's range -> default), std::string, Json (any non-null
// value, of the default's kind when that is an object or array), or std::vector of those
// (elements that do not fit read as the element type's zero value).
template <typename T>
[[nodiscard]] T JsonAs(const Json& value, T defaultValue) {
  if constexpr (std::is_same_v<T, bool>) {
    return value.is_boolean() ? value.get<bool>() : defaultValue;
  } else if constexpr (std::is_integral_v<T>) {
    if (value.is_number_unsigned()) {
      const auto number = value.get<std::uint64_t>();
      return std::in_range<T>(number) ? static_cast<T>(number) : defaultValue;
    }
    if (value.is_number_integer()) {
      const auto number = value.get<std::int64_t>();
      return std::in_range<T>(number) ? static_cast<T>(number) : defaultValue;
    }
    if (value.is_number_float()) {
      const auto number = value.get<double>();
      return detail::FitsFloating<T>(number) ? static_cast<T>(number) : defaultValue;
    }
    return defaultValue;
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!value.is_number()) return defaultValue;
    const auto number = value.get<double>();
    return detail::FitsFloating<T>(number) ? static_cast<T>(number) : defaultValue;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value.is_string() ? value.get<std::string>() : defaultValue;
  } else if constexpr (std::is_same_v<T, Json>) {
    if (value.is_null()) return defaultValue;
    if ((defaultValue.is_object() || defaultValue.is_array()) && value.type() != defaultValue.type()) {
      return defaultValue;
    }
    return value;
  } else if constexpr (detail::IsVector<T>::value) {
    if (!value.is_array()) return defaultValue;
    T items;
    items.reserve(value.size());
    for (const Json& item : value) items.push_back(JsonAs(item, typename T::value_type{}));
    return items;
  } else {
    static_assert(sizeof(T) == 0, "JsonAs: unsupported type");
  }
}

// Reads member `key` of an object (see FindMember) as T, or the default.
template <typename T>
[[nodiscard]] T JsonValue(const Json& object, std::string_view key, T defaultValue) {
  const Json* member = FindMember(object, key);
  return member != nullptr ? JsonAs(*member, std::move(defaultValue)) : defaultValue;
}

// Literal arguments read as the type the caller means.
[[nodiscard]] inline std::string JsonValue(const Json& object, std::string_view key, const char* defaultValue) {
  return JsonValue<std::string>(object, key, std::string(defaultValue));
}

}  // namespace stage
