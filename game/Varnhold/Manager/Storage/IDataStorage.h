// The storage under a data store: ints, floats and texts under text keys, with defaults.
#pragma once

#include <cstdint>
#include <string>

namespace Varnhold::Manager {

class IDataStorage {
 public:
  virtual ~IDataStorage() = default;
  [[nodiscard]] virtual std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) = 0;
  [[nodiscard]] virtual float GetFloat(const std::string& key, float defaultValue) = 0;
  [[nodiscard]] virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
  virtual void SetInt(const std::string& key, std::int32_t value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
};

}  // namespace Varnhold::Manager
