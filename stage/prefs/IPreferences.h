// One namespace of the persistent key-value preference store: ints, floats and strings.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "stage/base/Result.h"

namespace stage {

// The store's two disjoint key spaces: the same key in each names two different values.
enum class PreferenceNamespace { Primary = 0, Secondary = 1 };

class IPreferences {
 public:
  virtual ~IPreferences() = default;

  // Absent keys, and keys holding another type, read as the default.
  [[nodiscard]] virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const = 0;
  [[nodiscard]] virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
  [[nodiscard]] virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
  [[nodiscard]] virtual bool HasKey(std::string_view key) const = 0;

  // Each write is durable when it returns (or, inside Transaction, when the transaction commits).
  // A failure has already been logged; the status is there for callers that can do better.
  virtual Status SetInt(std::string_view key, std::int32_t value) = 0;
  virtual Status SetFloat(std::string_view key, float value) = 0;
  virtual Status SetString(std::string_view key, std::string_view value) = 0;
  virtual Status DeleteKey(std::string_view key) = 0;

  // Writes are durable as they return, so there is nothing left to flush; kept for callers that
  // flush explicitly.
  virtual Status Save() = 0;
  // Runs related writes as one unit: all of them are kept or, if any fails or `writes` throws,
  // none. Nested calls join the outer one.
  virtual Status Transaction(const std::function<void()>& writes) = 0;
};

}  // namespace stage
