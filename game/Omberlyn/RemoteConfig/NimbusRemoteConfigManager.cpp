/*
 * Assembles a remote-configuration manager from the builder's settings. The setters return the
 * builder for chaining, and Build leaves it unchanged, so it can be called again for another
 * manager with bridges of its own.
 */
#include "Omberlyn/RemoteConfig/NimbusRemoteConfigManager.h"

#include "Omberlyn/RemoteConfig/NimbusRemoteConfigBridge.h"
#include "Omberlyn/Runtime/Manager/BaseRemoteConfigManager.h"
#include "Omberlyn/Runtime/Manager/LocalRemoteConfigBridge.h"

namespace Omberlyn {

NimbusRemoteConfigManager::Builder& NimbusRemoteConfigManager::Builder::SetDefaults(std::shared_ptr<RemoteConfigDefaults> defaults) {
  defaults_ = std::move(defaults);
  return *this;
}

NimbusRemoteConfigManager::Builder& NimbusRemoteConfigManager::Builder::SetUseRealTime(bool useRealTime) {
  useRealTime_ = useRealTime;
  return *this;
}

std::unique_ptr<IRemoteConfigManager> NimbusRemoteConfigManager::Builder::Build() const {
  // The map is shared, not copied: managers built after one SetDefaults hold the same map, while
  // without one each Build makes its own.
  auto defaults = defaults_ ? defaults_ : std::make_shared<RemoteConfigDefaults>();
  return std::make_unique<Internal::BaseRemoteConfigManager>(
      std::make_shared<Internal::NimbusRemoteConfigBridge>(defaults, useRealTime_),
      std::make_shared<Internal::LocalRemoteConfigBridge>(defaults));
}

}  // namespace Omberlyn
