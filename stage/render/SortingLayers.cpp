/*
 * Maps layer names to their position in the drawing order.
 */
#include "stage/render/SortingLayers.h"

#include <algorithm>

#include "stage/base/Log.h"

namespace stage {

SortingLayers::SortingLayers() : names_{kDefault} {}

void SortingLayers::Define(std::vector<std::string> names) {
  // A caller may place the default layer anywhere in the list; only a missing one goes to index 0.
  if (std::find(names.begin(), names.end(), kDefault) == names.end()) names.insert(names.begin(), kDefault);
  names_ = std::move(names);
}

int SortingLayers::IndexOf(std::string_view name) const {
  const auto found = std::find(names_.begin(), names_.end(), name.empty() ? std::string_view(kDefault) : name);
  if (found != names_.end()) return static_cast<int>(found - names_.begin());
  if (reported_.emplace(name).second) Log::Warning("Unknown sorting layer " + std::string(name));
  // Recursion ends here, since the constructor and Define both guarantee the default name.
  return IndexOf(kDefault);
}

}  // namespace stage
