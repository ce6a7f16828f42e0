// Configuration from the built-in defaults alone, kept as texts, for running without any remote
// service. Stricter than the remote one: a key or member that is absent fails.
#pragma once

#include <map>
#include <string>

#include "Varnhold/Manager/Config/ConfigManager.h"
#include "stage/base/Json.h"

namespace Varnhold::Manager {

class NullConfigManager final : public ConfigManager {
 public:
  [[nodiscard]] stage::Task<bool> Initialize() override { return stage::Task<bool>::FromResult(true); }
  [[nodiscard]] stage::DateTime Timestamp() override { return stage::DateTime::Now(); }
  [[nodiscard]] stage::Task<bool> ForceFetch() override { return stage::Task<bool>::FromResult(true); }
  // A later default replaces an earlier one.
  void SetDefaultInt(const std::string& key, std::int32_t value) override;
  void SetDefaultFloat(const std::string& key, float value) override;
  void SetDefaultString(const std::string& key, const std::string& value) override;
  void SetDefaultBool(const std::string& key, bool value) override;
  // Throw std::out_of_range for a key without a default, std::invalid_argument for a text that
  // does not read as the type.
  [[nodiscard]] bool GetBool(const std::string& key) override;
  [[nodiscard]] std::int32_t GetInt(const std::string& key) override;
  [[nodiscard]] float GetFloat(const std::string& key) override;
  // "" for a key without a default.
  [[nodiscard]] std::string GetString(const std::string& key) override;
  // Throw std::invalid_argument when the text is not a JSON object, std::out_of_range when the
  // integer, float or array member is absent; an absent text member reads "".
  [[nodiscard]] std::int32_t GetIntFromKeyConfig(const std::string& keyConfig, const std::string& key) override;
  [[nodiscard]] float GetFloatFromKeyConfig(const std::string& keyConfig, const std::string& key) override;
  [[nodiscard]] std::string GetStringFromKeyConfig(const std::string& keyConfig, const std::string& key) override;
  [[nodiscard]] std::vector<std::int32_t> GetIntArrayFromKeyConfig(const std::string& keyConfig,
                                                                   const std::string& key) override;

 private:
  [[nodiscard]] const std::string& DefaultText(const std::string& key) const;
  [[nodiscard]] stage::Json RequiredMember(const std::string& keyConfig, const std::string& key);

  std::map<std::string, std::string, std::less<>> defaultValues;
};

}  // namespace Varnhold::Manager
