/*
 * Keeps task methods in a map keyed by name and parameter count, so one name can have several
 * overloads.
 */
#include "stage/behavior/TreeTaskRegistry.h"

#include <fmt/format.h>

namespace stage {

void TreeTaskRegistry::Insert(std::string_view name, std::size_t parameterCount, TreeTaskFunction function) {
  // try_emplace keeps the first registration; a second one under the same key is dropped and
  // leaves only an error line.
  auto [it, inserted] = tasks_.try_emplace({std::string(name), parameterCount}, std::move(function));
  if (!inserted) {
    // Two components offering the same task would make the binding depend on component order.
    errors_.push_back(fmt::format("task \"{}\" with {} parameter(s) is registered twice", name, parameterCount));
  }
}

const TreeTaskFunction* TreeTaskRegistry::Find(std::string_view name, std::size_t parameterCount) const {
  const auto it = tasks_.find(std::pair<std::string, std::size_t>(name, parameterCount));
  return it != tasks_.end() ? &it->second : nullptr;
}

std::vector<std::size_t> TreeTaskRegistry::Overloads(std::string_view name) const {
  std::vector<std::size_t> counts;
  // Keys sort by name, then count, so the walk from (name, 0) gives ascending counts, such as 1,
  // then 2.
  for (auto it = tasks_.lower_bound(std::pair<std::string, std::size_t>(name, 0));
       it != tasks_.end() && it->first.first == name; ++it) {
    counts.push_back(it->first.second);
  }
  return counts;
}

}  // namespace stage
