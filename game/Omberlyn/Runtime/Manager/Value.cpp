/*
 * Turns a Value into its text or the name of its kind, choosing by the alternative it holds.
 */
#include "Omberlyn/Runtime/Manager/Value.h"

#include <type_traits>

#include <fmt/format.h>

namespace Omberlyn {

std::string ValueText(const Value& value) {
  return std::visit(
      [](const auto& item) -> std::string {
        using T = std::decay_t<decltype(item)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return {};
        } else if constexpr (std::is_same_v<T, bool>) {
          // Has its own branch because fmt would write "true" or "false" in lower case.
          return item ? "True" : "False";
        } else if constexpr (std::is_same_v<T, std::string>) {
          return item;
        } else {
          return fmt::format("{}", item);
        }
      },
      value);
}

const char* ValueKindName(const Value& value) {
  // The names must keep the order of the variant's alternatives: an int64 has index 3 and gives
  // "int64".
  static constexpr const char* kNames[] = {"null", "bool", "int32", "int64", "float", "double", "string"};
  return kNames[value.index()];
}

}  // namespace Omberlyn
