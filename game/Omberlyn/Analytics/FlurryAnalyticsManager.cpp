/*
 * Keeps the key by value and, in Build, hands it to a new bridge whose constructor starts the
 * vendor, so the key must be set first.
 */
#include "Omberlyn/Analytics/FlurryAnalyticsManager.h"

#include "Omberlyn/Analytics/FlurryBridge.h"
#include "Omberlyn/Runtime/Manager/BaseAnalyticsManager.h"

namespace Omberlyn {

FlurryAnalyticsManager::Builder& FlurryAnalyticsManager::Builder::SetAndroidApiKey(std::string apiKey) {
  androidApiKey_ = std::move(apiKey);
  return *this;
}

std::unique_ptr<IAnalyticsManager> FlurryAnalyticsManager::Builder::Build() const {
  return std::make_unique<Internal::BaseAnalyticsManager>(std::make_unique<FlurryBridge>(androidApiKey_));
}

}  // namespace Omberlyn
