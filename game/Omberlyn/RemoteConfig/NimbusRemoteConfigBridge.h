// The vendor side of the remote configuration, over the remote-configuration SDK.
#pragma once

#include <memory>

#include "Omberlyn/Runtime/Manager/IRemoteConfigBridge.h"
#include "Omberlyn/Runtime/Manager/IRemoteConfigManager.h"
#include "stage/base/Liveness.h"
#include "stage/sdk/RemoteConfigSdk.h"

namespace Omberlyn::Internal {

class NimbusRemoteConfigBridge final : public IRemoteConfigBridge {
 public:
  NimbusRemoteConfigBridge(std::shared_ptr<const RemoteConfigDefaults> defaults, bool isRealTime);

  // Dependency check, apply what an earlier run fetched, defaults, (subscribe), fetch, (apply).
  [[nodiscard]] stage::Task<bool> Initialize() override;
  [[nodiscard]] stage::Task<bool> ForceFetch() override;
  [[nodiscard]] bool GetBool(const std::string& key) override;
  [[nodiscard]] std::int64_t GetLong(const std::string& key) override;
  [[nodiscard]] double GetDouble(const std::string& key) override;
  [[nodiscard]] std::string GetString(const std::string& key) override;

 private:
  [[nodiscard]] stage::sdk::RemoteConfigValue Value(const std::string& key) const;
  // Activates what was fetched when the last fetch succeeded.
  static stage::Task<void> ApplyFetchedData(std::shared_ptr<stage::sdk::RemoteConfigSdk> instance);
  // Runs on the SDK's watcher thread: only logs, activates and lets the SDK post the rest.
  static void OnRealTimeConfigUpdateListener(stage::sdk::RemoteConfigSdk& instance,
                                             stage::sdk::UpdateError error, const std::vector<std::string>& updatedKeys);

  std::shared_ptr<const RemoteConfigDefaults> defaults_;
  std::shared_ptr<stage::sdk::RemoteConfigSdk> instance_;
  bool isRealTime_;
  stage::LifeAnchor life_;
};

}  // namespace Omberlyn::Internal
