// Small map helpers of the unit statistics: a read that defaults, an upsert and an accumulate.
#pragma once

#include <type_traits>
#include <utility>

namespace Engine::Utils {

class Dictionary final {
 public:
  // The stored value, or the value type's default when the key is missing.
  template <typename Map, typename Key>
  [[nodiscard]] static typename Map::mapped_type Find(const Map& map, const Key& key) {
    const auto it = map.find(key);
    return it != map.end() ? it->second : typename Map::mapped_type{};
  }

  template <typename Map, typename Key, typename Value>
  static void Insert(Map& map, const Key& key, Value&& value) {
    map.insert_or_assign(key, std::forward<Value>(value));
  }

  // Adds to the stored value (a missing key counts as 0) and gives the new value.
  template <typename Map, typename Key>
  static typename Map::mapped_type Increase(Map& map, const Key& key, typename Map::mapped_type value) {
    static_assert(std::is_arithmetic_v<typename Map::mapped_type>, "only numbers accumulate");
    return map[key] += value;
  }
};

}  // namespace Engine::Utils
