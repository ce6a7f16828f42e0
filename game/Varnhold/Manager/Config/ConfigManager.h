// Remote configuration: one JSON text under each key, with built-in defaults registered before
// the service starts. Readers take a whole text or one member of it; values are read on every call.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Varnhold/Manager/Startup/IService.h"
#include "stage/base/DateTime.h"

namespace Varnhold::Manager {

class ConfigManager : public IService {
 public:
  static constexpr std::string_view kServiceName = "ConfigManager";

  [[nodiscard]] virtual stage::DateTime Timestamp() = 0;
  [[nodiscard]] virtual stage::Task<bool> ForceFetch() = 0;
  virtual void SetDefaultInt(const std::string& key, std::int32_t value) = 0;
  virtual void SetDefaultFloat(const std::string& key, float value) = 0;
  virtual void SetDefaultString(const std::string& key, const std::string& value) = 0;
  virtual void SetDefaultBool(const std::string& key, bool value) = 0;
  [[nodiscard]] virtual bool GetBool(const std::string& key) = 0;
  [[nodiscard]] virtual std::int32_t GetInt(const std::string& key) = 0;
  [[nodiscard]] virtual float GetFloat(const std::string& key) = 0;
  [[nodiscard]] virtual std::string GetString(const std::string& key) = 0;
  // One member of the JSON object under keyConfig. The remote implementation reads an absent
  // member as 0, "" or empty, so a feature switch is on only when its member is present and 1.
  [[nodiscard]] virtual std::int32_t GetIntFromKeyConfig(const std::string& keyConfig, const std::string& key) = 0;
  [[nodiscard]] virtual float GetFloatFromKeyConfig(const std::string& keyConfig, const std::string& key) = 0;
  [[nodiscard]] virtual std::string GetStringFromKeyConfig(const std::string& keyConfig, const std::string& key) = 0;
  [[nodiscard]] virtual std::vector<std::int32_t> GetIntArrayFromKeyConfig(const std::string& keyConfig,
                                                                           const std::string& key) = 0;
};

}  // namespace Varnhold::Manager
