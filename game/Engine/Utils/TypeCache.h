// Simple names and class chains of battle types. C++ has no reflection, so every entity and cached
// component class names itself (`kTypeName`) and every entity class its parent (`ParentEntity`);
// the chain of an entity class runs from the first class below the entity base down to itself.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

namespace Engine::Entities {
class Entity;
}

namespace Engine::Utils {

class TypeCache final {
 public:
  template <typename T>
  [[nodiscard]] static const std::string& GetName() {
    static const std::string name(T::kTypeName);
    return name;
  }

  // Empty for the entity base itself; [Soldier, Sword] for a sword unit.
  template <typename T>
  [[nodiscard]] static const std::vector<std::string>& GetEntityTree() {
    static const std::vector<std::string> chain = BuildChain<T>();
    return chain;
  }

  template <typename T>
  [[nodiscard]] static constexpr int Depth() {
    if constexpr (std::is_same_v<T, Entities::Entity>) {
      return 0;
    } else {
      return 1 + Depth<typename T::ParentEntity>();
    }
  }

 private:
  template <typename T>
  static std::vector<std::string> BuildChain() {
    if constexpr (std::is_same_v<T, Entities::Entity>) {
      return {};
    } else {
      std::vector<std::string> chain = BuildChain<typename T::ParentEntity>();
      chain.emplace_back(T::kTypeName);
      return chain;
    }
  }
};

}  // namespace Engine::Utils
