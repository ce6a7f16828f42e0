/*
 * Forwards each analytics call to a list of managers, one after another in list order. It keeps no
 * screens or parameters of its own, so that state lives in the items. An exception from one item
 * ends the loop, and the items after it do not get that call.
 */
#include "Omberlyn/Runtime/Manager/MultiAnalyticsManager.h"

#include "stage/task/TaskCombinators.h"

namespace Omberlyn {

MultiAnalyticsManager::MultiAnalyticsManager(std::vector<std::shared_ptr<IAnalyticsManager>> items)
    : items_(std::move(items)) {}

stage::Task<void> MultiAnalyticsManager::Initialize(float timeOut) {
  std::vector<stage::Task<void>> starts;
  starts.reserve(items_.size());
  // Every start is called before any is waited for, so the items share the same time-out span
  // instead of adding theirs up.
  for (const auto& item : items_) starts.push_back(item->Initialize(timeOut));
  return stage::WhenAll(starts);
}

void MultiAnalyticsManager::PushScreen(const std::string& screenName) {
  for (const auto& item : items_) item->PushScreen(screenName);
}

bool MultiAnalyticsManager::PopScreen() {
  bool popped = false;
  // The call stands left of the || so that it runs even after an earlier item has popped; with the
  // operands swapped, the first true would skip the rest.
  for (const auto& item : items_) popped = item->PopScreen() || popped;
  return popped;
}

void MultiAnalyticsManager::PushParameter(const std::string& key, Value value) {
  // Passed as a copy each time, since moving it would leave nothing dependable for the next item.
  for (const auto& item : items_) item->PushParameter(key, value);
}

bool MultiAnalyticsManager::PopParameter(const std::string& key) {
  bool popped = false;
  for (const auto& item : items_) popped = item->PopParameter(key) || popped;
  return popped;
}

void MultiAnalyticsManager::LogEvent(const std::string& name) {
  for (const auto& item : items_) item->LogEvent(name);
}

void MultiAnalyticsManager::LogEvent(const std::string& name, Parameters& parameters) {
  for (const auto& item : items_) item->LogEvent(name, parameters);
}

void MultiAnalyticsManager::LogEvent(const IAnalyticsEvent& analyticsEvent) {
  for (const auto& item : items_) item->LogEvent(analyticsEvent);
}

void MultiAnalyticsManager::LogAdRevenue(AdNetwork mediationNetwork, const std::string& monetizationNetwork, double revenue,
                                         const std::string& currencyCode, AdFormat format, const std::string& adUnit) {
  for (const auto& item : items_) item->LogAdRevenue(mediationNetwork, monetizationNetwork, revenue, currencyCode, format, adUnit);
}

}  // namespace Omberlyn
