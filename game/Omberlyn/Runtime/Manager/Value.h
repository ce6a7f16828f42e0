// The library's parameter and default value: one of six kinds, or null (a missing value, which
// the bridges reject with a log line instead of an exception).
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace Omberlyn {

using Value = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;

// The value's default text: "True"/"False", decimal integers, the shortest round-trip form of a
// floating value with a point whatever the locale, a text as is, and "" for null.
[[nodiscard]] std::string ValueText(const Value& value);

// A name for log lines about a value's kind ("null", "bool", "int32", ...).
[[nodiscard]] const char* ValueKindName(const Value& value);

}  // namespace Omberlyn
