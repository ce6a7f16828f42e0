/*
 * Gives callers one guarded way to reach the registered analytics service, looked up anew at each
 * call.
 */
#include "Varnhold/Manager/Analytics/AnalyticsManager.h"

#include <exception>

#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/base/Log.h"

namespace Varnhold::Manager {

void AnalyticsManager::Deliver(const std::string& what, const std::function<void(AnalyticsManager&)>& action) {
  try {
    // Checked before Resolve, so an event sent during start-up costs a warning and not an
    // exception.
    if (!ServiceLocator::HasService<AnalyticsManager>()) {
      stage::Log::Warning("[Analytics] No analytics service yet, dropped \"" + what + "\"");
      return;
    }
    action(ServiceLocator::Resolve<AnalyticsManager>());
  } catch (const std::exception& error) {
    stage::Log::Error("[Analytics] Dropped \"" + what + "\": " + error.what());
  }
}

}  // namespace Varnhold::Manager
