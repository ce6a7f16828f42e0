// An insertion-ordered map from text keys to values: vendors receive parameters in the order
// they were added, which a sorted map would change.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Omberlyn/Runtime/Manager/Value.h"

namespace Omberlyn {

class Parameters final {
 public:
  using Entry = std::pair<std::string, Value>;
  using const_iterator = std::vector<Entry>::const_iterator;

  Parameters() = default;
  Parameters(std::initializer_list<Entry> entries);

  [[nodiscard]] bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  [[nodiscard]] const Value* Find(std::string_view key) const;
  // Replaces the value of an existing key in its place, or appends a new key.
  void Set(std::string key, Value value);
  // Appends only when the key is absent; true when it was added.
  bool AddIfAbsent(std::string key, Value value);
  bool Remove(std::string_view key);

  [[nodiscard]] std::size_t Size() const { return entries_.size(); }
  [[nodiscard]] bool Empty() const { return entries_.empty(); }
  [[nodiscard]] const_iterator begin() const { return entries_.begin(); }
  [[nodiscard]] const_iterator end() const { return entries_.end(); }
  [[nodiscard]] const Entry& Front() const { return entries_.front(); }

  friend bool operator==(const Parameters&, const Parameters&) = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace Omberlyn
