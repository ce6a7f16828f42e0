// The data store over a storage; every call passes straight through.
#pragma once

#include <memory>

#include "Varnhold/Manager/Storage/DataManager.h"
#include "Varnhold/Manager/Storage/IDataStorage.h"

namespace Varnhold::Manager {

// Start-up creates two of these, differing only in the storage handed in. Both inherit one
// registry name, so a lookup finds the one registered last.
class DefaultDataManager final : public DataManager {
 public:
  // Takes sole ownership of the storage; throws std::invalid_argument when it is null.
  explicit DefaultDataManager(std::unique_ptr<IDataStorage> storage);

  // Loads nothing and gives true; reads and writes already work after construction.
  [[nodiscard]] stage::Task<bool> Initialize() override { return stage::Task<bool>::FromResult(true); }
  [[nodiscard]] std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) override;
  [[nodiscard]] float GetFloat(const std::string& key, float defaultValue) override;
  [[nodiscard]] std::string GetString(const std::string& key, const std::string& defaultValue) override;
  void SetInt(const std::string& key, std::int32_t value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;

 private:
  // Set in the constructor; no method here replaces it.
  std::unique_ptr<IDataStorage> storage_;
};

}  // namespace Varnhold::Manager
