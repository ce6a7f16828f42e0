// Names of enumeration members, for records that key maps by a member's name ("Miner",
// "SwordRage") rather than its number.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "stage/base/TextCase.h"

namespace stage {

template <typename E>
  requires std::is_enum_v<E>
class EnumNames final {
 public:
  EnumNames(std::initializer_list<std::pair<E, std::string_view>> entries) {
    for (const auto& [value, name] : entries) entries_.emplace_back(value, std::string(name));
  }

  // The exact name first, then one that differs only in ASCII case; nullopt for unknown names.
  [[nodiscard]] std::optional<E> Parse(std::string_view name) const {
    for (const auto& [value, entryName] : entries_) {
      if (entryName == name) return value;
    }
    for (const auto& [value, entryName] : entries_) {
      if (EqualsIgnoreCase(entryName, name)) return value;
    }
    return std::nullopt;
  }

  [[nodiscard]] E ParseOr(std::string_view name, E fallback) const { return Parse(name).value_or(fallback); }

  // A value without a name is written as its number, as the original runtime names such values.
  [[nodiscard]] std::string Name(E value) const {
    for (const auto& [entryValue, name] : entries_) {
      if (entryValue == value) return name;
    }
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
  }

  [[nodiscard]] const std::vector<std::pair<E, std::string>>& Entries() const { return entries_; }

 private:
  std::vector<std::pair<E, std::string>> entries_;
};

}  // namespace stage
