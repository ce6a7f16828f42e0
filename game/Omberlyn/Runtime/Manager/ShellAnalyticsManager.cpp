/*
 * Hands the base analytics manager a newly made vendor that only writes logs.
 */
#include "Omberlyn/Runtime/Manager/ShellAnalyticsManager.h"

#include "Omberlyn/Runtime/Manager/ShellAnalyticsBridge.h"

namespace Omberlyn {

ShellAnalyticsManager::ShellAnalyticsManager() : BaseAnalyticsManager(std::make_unique<Internal::ShellAnalyticsBridge>()) {}

}  // namespace Omberlyn
