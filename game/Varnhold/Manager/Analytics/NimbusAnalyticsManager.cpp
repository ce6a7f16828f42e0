/*
 * Sends game events to the typed analytics vendor. Start waits for the platform, configures the
 * vendor and sets the flag last; TrackEvent checks that flag and drops earlier events instead of
 * queuing them.
 */
#include "Varnhold/Manager/Analytics/NimbusAnalyticsManager.h"

#include <vector>

#include "stage/sdk/StandIns.h"

namespace Varnhold::Manager {

NimbusAnalyticsManager::NimbusAnalyticsManager(NimbusManager& nimbusManager) : nimbusManager(nimbusManager) {}

stage::Task<bool> NimbusAnalyticsManager::Initialize() {
  // The task is stored whatever its outcome, so repeated calls share one start, and a false answer
  // stays false for later callers.
  if (!initializationTask.Valid()) initializationTask = Start();
  return initializationTask;
}

stage::Task<bool> NimbusAnalyticsManager::Start() {
  // A platform that is already starting or started is not started again: its own kept task answers
  // here.
  if (!co_await nimbusManager.Initialize()) co_return false;
  auto& vendor = stage::sdk::StandIns::TypedAnalytics();
  vendor.SetAnalyticsCollectionEnabled(true);
  vendor.SetSessionTimeoutSeconds(kSessionTimeoutSeconds);
  initialized = true;
  co_return true;
}

void NimbusAnalyticsManager::TrackEvent(const std::string& action, const Analytics::AnalyticParameters& parameters) {
  if (!initialized) return;
  std::vector<stage::sdk::TypedParameter> typed;
  typed.reserve(parameters.size());
  for (const auto& [key, parameter] : parameters) {
    if (parameter.IsString()) {
      typed.push_back({key, parameter.GetStringValue()});
    } else {
      typed.push_back({key, static_cast<std::int64_t>(parameter.GetIntValue())});
    }
  }
  stage::sdk::StandIns::TypedAnalytics().LogEvent(action, typed);
}

void NimbusAnalyticsManager::TrackConversion(const std::string& eventName) {
  stage::sdk::StandIns::TypedAnalytics().LogEvent(eventName);
}

}  // namespace Varnhold::Manager
