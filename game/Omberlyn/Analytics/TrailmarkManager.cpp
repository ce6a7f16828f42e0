/*
 * Gathers the settings through chained setters and builds a manager around a TrailmarkBridge.
 * Build copies them, so one builder can be used again.
 */
#include "Omberlyn/Analytics/TrailmarkManager.h"

#include <stdexcept>

#include "Omberlyn/Analytics/TrailmarkBridge.h"
#include "Omberlyn/Runtime/Manager/BaseAnalyticsManager.h"

namespace Omberlyn {

TrailmarkManager::Builder& TrailmarkManager::Builder::SetDevKey(std::optional<std::string> devKey) {
  devKey_ = std::move(devKey);
  return *this;
}

TrailmarkManager::Builder& TrailmarkManager::Builder::SetAppId(std::string appId) {
  appId_ = std::move(appId);
  return *this;
}

TrailmarkManager::Builder& TrailmarkManager::Builder::SetIsDebug(bool isDebug) {
  isDebug_ = isDebug;
  return *this;
}

std::unique_ptr<IAnalyticsManager> TrailmarkManager::Builder::Build() const {
  // Guards the dereference of devKey_ below. Only a missing key throws; an empty string counts as
  // set and is passed on.
  if (!devKey_) throw std::invalid_argument("DevKey is null");
  return std::make_unique<Internal::BaseAnalyticsManager>(std::make_unique<Internal::TrailmarkBridge>(*devKey_, appId_, isDebug_));
}

}  // namespace Omberlyn
