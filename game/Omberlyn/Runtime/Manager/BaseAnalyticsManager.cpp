/*
 * Completes analytics calls with context and passes them to the vendor bridge through a gated
 * queue. The screen stack and the global parameters change at once, whatever the vendor's state,
 * while each bridge call is wrapped in a closure and goes through Dispatch. Closures capture their
 * data by value, so a call replayed after the start reports the state at the time it was made.
 */
#include "Omberlyn/Runtime/Manager/BaseAnalyticsManager.h"

#include <exception>

#include "Omberlyn/Runtime/Manager/StartRace.h"
#include "stage/base/Log.h"

namespace Omberlyn::Internal {

BaseAnalyticsManager::BaseAnalyticsManager(std::unique_ptr<IAnalyticsBridge> bridge)
    : bridge_(std::move(bridge)), pendingActions_(kMaxPendingActions, [](std::function<void()>& action) { Run(action); }) {}

stage::Task<void> BaseAnalyticsManager::Initialize(float timeOut) {
  // Only the first call starts the bridge and its timeOut counts; later calls get the same task
  // back.
  if (!initializer_.Valid()) {
    // A failed start is one that never answers: calls keep queueing.
    initializer_ = RaceAgainstTimeOut({life_.Watch(), [this] { return bridge_->Initialize(); },
                                       [this](bool answer) { pendingActions_.Answer(answer); }, {}},
                                      timeOut);
  }
  return initializer_;
}

void BaseAnalyticsManager::Dispatch(std::function<void()> action) {
  // The flag is exchanged only after a Submit that returned false, and its old value is tested, so
  // the warning appears once per manager however many calls are dropped.
  if (!pendingActions_.Submit(std::move(action)) && !std::exchange(warnedAboutQueue_, true)) {
    stage::Log::Warning("[Omberlyn-Analytics] The vendor has not started; dropping the oldest queued calls.");
  }
}

void BaseAnalyticsManager::Run(const std::function<void()>& action) {
  // Catches everything, so a throwing vendor call cannot escape into game code or break off the
  // replay of the queue.
  try {
    action();
  } catch (const std::exception& error) {
    stage::Log::Error(std::string("[Omberlyn-Analytics] A vendor call failed: ") + error.what());
  } catch (...) {
    stage::Log::Error("[Omberlyn-Analytics] A vendor call failed with an error of unknown kind");
  }
}

void BaseAnalyticsManager::PushScreen(const std::string& screenName) {
  screens_.push_back(screenName);
  Dispatch([this, screenName] { bridge_->LogScreen(screenName); });
}

bool BaseAnalyticsManager::PopScreen() {
  if (screens_.empty()) return false;
  screens_.pop_back();
  // Reports the screen that is visible again. With "Home" and "Shop" on the stack, the first pop
  // logs "Home", the second logs an empty optional because no screen is left, and a third returns
  // false and logs nothing.
  std::optional<std::string> current;
  if (!screens_.empty()) current = screens_.back();
  Dispatch([this, current] { bridge_->LogScreen(current); });
  return true;
}

void BaseAnalyticsManager::PushParameter(const std::string& key, Value value) { parameters_.Set(key, std::move(value)); }

bool BaseAnalyticsManager::PopParameter(const std::string& key) { return parameters_.Remove(key); }

void BaseAnalyticsManager::LogEvent(const std::string& name) {
  Parameters parameters;
  LogEvent(name, parameters);
}

void BaseAnalyticsManager::LogEvent(const std::string& name, Parameters& parameters) {
  // Fills in only missing keys, in order of precedence: the event's own parameters win over the
  // global ones, and a "screen" key from either wins over the stack. The additions go into the
  // caller's map, so one reused for a second event still carries them.
  for (const auto& [key, value] : parameters_) parameters.AddIfAbsent(key, value);
  if (!screens_.empty()) parameters.AddIfAbsent("screen", screens_.back());
  Dispatch([this, name, parameters] { bridge_->LogEvent(name, parameters); });
}

void BaseAnalyticsManager::LogEvent(const IAnalyticsEvent& analyticsEvent) {
  Parameters parameters;
  for (auto& parameter : analyticsEvent.AnalyticsParameters()) parameters.Set(parameter.Key(), std::move(parameter.value));
  LogEvent(analyticsEvent.Name(), parameters);
}

void BaseAnalyticsManager::LogAdRevenue(AdNetwork mediationNetwork, const std::string& monetizationNetwork, double revenue,
                                        const std::string& currencyCode, AdFormat format, const std::string& adUnit) {
  // Global parameters are copied into extras now, so later pushes and pops do not alter a queued
  // report. The current screen is not added here, unlike in LogEvent.
  Dispatch([this, mediationNetwork, monetizationNetwork, revenue, currencyCode, format, adUnit, extras = parameters_] {
    bridge_->LogAdRevenue(mediationNetwork, monetizationNetwork, revenue, currencyCode, format, adUnit, extras);
  });
}

}  // namespace Omberlyn::Internal
