/*
 * Keeps the entries in a vector and finds keys by a linear scan. Adding always looks the key up
 * first, so a key occurs at most once.
 */
#include "Omberlyn/Runtime/Manager/Parameters.h"

#include <algorithm>

namespace Omberlyn {

Parameters::Parameters(std::initializer_list<Entry> entries) {
  // Going through Set lets a repeated key keep its first place with its last value: a=1, b=2, a=3
  // gives a=3, b=2.
  for (const auto& [key, value] : entries) Set(key, value);
}

const Value* Parameters::Find(std::string_view key) const {
  const auto it = std::find_if(entries_.begin(), entries_.end(), [key](const Entry& entry) { return entry.first == key; });
  // The pointer is good only until the entries next change.
  return it == entries_.end() ? nullptr : &it->second;
}

void Parameters::Set(std::string key, Value value) {
  const auto it = std::find_if(entries_.begin(), entries_.end(), [&key](const Entry& entry) { return entry.first == key; });
  if (it != entries_.end()) {
    it->second = std::move(value);
  } else {
    entries_.emplace_back(std::move(key), std::move(value));
  }
}

bool Parameters::AddIfAbsent(std::string key, Value value) {
  if (Contains(key)) return false;
  entries_.emplace_back(std::move(key), std::move(value));
  return true;
}

bool Parameters::Remove(std::string_view key) {
  return std::erase_if(entries_, [key](const Entry& entry) { return entry.first == key; }) > 0;
}

}  // namespace Omberlyn
