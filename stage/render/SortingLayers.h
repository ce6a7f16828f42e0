// Named sorting layers in drawing order (first drawn first). "Default" always exists.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

class SortingLayers final {
 public:
  static constexpr const char* kDefault = "Default";

  SortingLayers();
  // Replaces the layer list; "Default" is added at the front when missing.
  void Define(std::vector<std::string> names);
  // An unknown name sorts as "Default" and is logged once.
  [[nodiscard]] int IndexOf(std::string_view name) const;
  [[nodiscard]] const std::vector<std::string>& Names() const { return names_; }

 private:
  std::vector<std::string> names_;
  mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace stage
