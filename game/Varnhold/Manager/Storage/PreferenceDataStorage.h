// A storage over one namespace of the game's preference store, looked up on every call so a
// store replaced by PlayerPrefs::Use is picked up. Writes are durable when they return.
#pragma once

#include "Varnhold/Manager/Storage/IDataStorage.h"
#include "stage/prefs/IPreferences.h"

namespace Varnhold::Manager {

class PreferenceDataStorage : public IDataStorage {
 public:
  [[nodiscard]] std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) override;
  [[nodiscard]] float GetFloat(const std::string& key, float defaultValue) override;
  [[nodiscard]] std::string GetString(const std::string& key, const std::string& defaultValue) override;
  void SetInt(const std::string& key, std::int32_t value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;

 protected:
  explicit PreferenceDataStorage(stage::PreferenceNamespace space) : space_(space) {}

 private:
  [[nodiscard]] stage::IPreferences& Preferences() const;

  stage::PreferenceNamespace space_;
};

}  // namespace Varnhold::Manager
