// The programming errors of the defaults side: a key without a default, a default of the wrong
// kind for the getter.
#pragma once

#include <stdexcept>
#include <string>

namespace Omberlyn {

class KeyNotFoundError final : public std::out_of_range {
 public:
  explicit KeyNotFoundError(const std::string& key) : std::out_of_range("The given key '" + key + "' was not present."), key_(key) {}
  [[nodiscard]] const std::string& Key() const { return key_; }

 private:
  std::string key_;
};

class InvalidCastError final : public std::runtime_error {
 public:
  explicit InvalidCastError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Omberlyn
