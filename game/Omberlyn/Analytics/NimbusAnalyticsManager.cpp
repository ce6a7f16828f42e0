/*
 * Wraps a new NimbusAnalyticsBridge in the shared BaseAnalyticsManager; nothing needs configuring,
 * and each Build call returns a separate manager owned by the caller.
 */
#include "Omberlyn/Analytics/NimbusAnalyticsManager.h"

#include "Omberlyn/Analytics/NimbusAnalyticsBridge.h"
#include "Omberlyn/Runtime/Manager/BaseAnalyticsManager.h"

namespace Omberlyn {

std::unique_ptr<IAnalyticsManager> NimbusAnalyticsManager::Builder::Build() const {
  return std::make_unique<Internal::BaseAnalyticsManager>(std::make_unique<Internal::NimbusAnalyticsBridge>());
}

}  // namespace Omberlyn
