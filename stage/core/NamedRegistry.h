// A table of builders by name, behind the scene and template registries.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace stage {

template <typename Builder>
class NamedRegistry final {
 public:
  // Replaces an entry of the same name.
  void Register(const std::string& name, Builder builder) { entries_[name] = std::move(builder); }
  void Unregister(std::string_view name) {
    const auto found = entries_.find(name);
    if (found != entries_.end()) entries_.erase(found);
  }
  [[nodiscard]] const Builder* Find(std::string_view name) const {
    const auto found = entries_.find(name);
    return found != entries_.end() ? &found->second : nullptr;
  }

 private:
  std::map<std::string, Builder, std::less<>> entries_;
};

}  // namespace stage
