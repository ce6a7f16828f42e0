/*
 * Builds a manager whose two sides are one and the same defaults bridge, so both draw on a single
 * map.
 */
#include "Omberlyn/Runtime/Manager/LocalRemoteConfigManager.h"

#include "Omberlyn/Runtime/Manager/BaseRemoteConfigManager.h"
#include "Omberlyn/Runtime/Manager/LocalRemoteConfigBridge.h"

namespace Omberlyn {

LocalRemoteConfigManager::Builder& LocalRemoteConfigManager::Builder::SetDefaults(std::shared_ptr<RemoteConfigDefaults> defaults) {
  defaults_ = std::move(defaults);
  return *this;
}

std::unique_ptr<IRemoteConfigManager> LocalRemoteConfigManager::Builder::Build() const {
  // Without defaults an empty map stands in, as the bridge dereferences its pointer on each
  // lookup. Repeated builds share a map that was set.
  auto defaults = defaults_ ? defaults_ : std::make_shared<RemoteConfigDefaults>();
  auto bridge = std::make_shared<Internal::LocalRemoteConfigBridge>(std::move(defaults));
  return std::make_unique<Internal::BaseRemoteConfigManager>(bridge, bridge);
}

}  // namespace Omberlyn
