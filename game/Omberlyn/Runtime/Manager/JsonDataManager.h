// The data store over one namespace of the engine's preference store.
#pragma once

#include "Omberlyn/Runtime/Manager/IDataManager.h"
#include "stage/prefs/IPreferences.h"

namespace Omberlyn {

class JsonDataManager final : public IDataManager {
 public:
  // The preferences must outlive the manager.
  explicit JsonDataManager(stage::IPreferences& preferences) : preferences_(preferences) {}

  [[nodiscard]] stage::Task<void> Initialize() override { return stage::Task<void>::Completed(); }

 protected:
  [[nodiscard]] std::string ReadText(const std::string& key) override { return preferences_.GetString(key, ""); }
  void WriteText(const std::string& key, const std::string& text) override { (void)preferences_.SetString(key, text); }

 private:
  stage::IPreferences& preferences_;
};

}  // namespace Omberlyn
