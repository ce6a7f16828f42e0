// The defaults side: answers from the defaults map with strict kinds.
#pragma once

#include <memory>

#include "Omberlyn/Runtime/Manager/IRemoteConfigBridge.h"
#include "Omberlyn/Runtime/Manager/IRemoteConfigManager.h"

namespace Omberlyn::Internal {

class LocalRemoteConfigBridge final : public IRemoteConfigBridge {
 public:
  explicit LocalRemoteConfigBridge(std::shared_ptr<const RemoteConfigDefaults> defaults);

  [[nodiscard]] stage::Task<bool> Initialize() override;
  [[nodiscard]] stage::Task<bool> ForceFetch() override;
  // Each throws KeyNotFoundError for a key without a default, InvalidCastError for a default of
  // another kind (bool for GetBool, 32/64-bit integers for GetLong, floats for GetDouble, texts
  // for GetString).
  [[nodiscard]] bool GetBool(const std::string& key) override;
  [[nodiscard]] std::int64_t GetLong(const std::string& key) override;
  [[nodiscard]] double GetDouble(const std::string& key) override;
  [[nodiscard]] std::string GetString(const std::string& key) override;

 private:
  [[nodiscard]] const Value& Find(const std::string& key) const;

  std::shared_ptr<const RemoteConfigDefaults> defaults_;
};

}  // namespace Omberlyn::Internal
