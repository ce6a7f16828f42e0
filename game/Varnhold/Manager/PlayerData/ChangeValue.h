// The setter rule of every saved record: an unchanged value does nothing, so no listener runs
// and nothing is written.
#pragma once

#include <utility>

namespace Varnhold::Manager {

// Stores value in field and answers true when it differs from what the field held.
template <typename T>
[[nodiscard]] bool ChangeValue(T& field, T value) {
  if (field == value) return false;
  field = std::move(value);
  return true;
}

}  // namespace Varnhold::Manager
