// The entries of a cached list that one step processes: copied before processing (so entities
// that come or go meanwhile count from the next step), at most kMaxInstances of them. When a
// list holds more, the next step goes on where this one stopped, so every entry gets its turn.
#pragma once

#include <cstddef>
#include <vector>

#include "Engine/Manager/CachedList.h"

namespace Engine::Activity {

template <typename T>
class BoundedBatch final {
 public:
  static constexpr std::size_t kMaxInstances = 1000;

  BoundedBatch() { items_.reserve(kMaxInstances); }

  template <typename Stored>
  const std::vector<T*>& Take(const Manager::CachedList<T, Stored>& list) {
    items_.clear();
    const std::size_t count = list.Size();
    if (count <= kMaxInstances) {
      start_ = 0;
      for (std::size_t i = 0; i < count; ++i) items_.push_back(list[i]);
      return items_;
    }
    if (start_ >= count) start_ = 0;
    for (std::size_t i = 0; i < kMaxInstances; ++i) items_.push_back(list[(start_ + i) % count]);
    start_ = (start_ + kMaxInstances) % count;
    return items_;
  }

 private:
  std::vector<T*> items_;
  std::size_t start_ = 0;
};

}  // namespace Engine::Activity
