/*
 * Chooses between two bridges with one flag. Initialize starts the vendor bridge and stores its
 * answer in initialized_; the getters consult the flag on every call through Current, so the same
 * key can change its value once the vendor has started. ForceFetch goes to the vendor only and has
 * no fallback.
 */
#include "Omberlyn/Runtime/Manager/BaseRemoteConfigManager.h"

#include <exception>

#include "Omberlyn/Runtime/Manager/FastLog.h"
#include "Omberlyn/Runtime/Manager/StartRace.h"

namespace Omberlyn::Internal {

BaseRemoteConfigManager::BaseRemoteConfigManager(std::shared_ptr<IRemoteConfigBridge> bridge,
                                                 std::shared_ptr<IRemoteConfigBridge> fallbackBridge)
    : bridge_(std::move(bridge)), fallbackBridge_(std::move(fallbackBridge)) {}

stage::Task<void> BaseRemoteConfigManager::Initialize(float timeOut) {
  // The first call decides the time-out; later ones share its task, so a failed start is not tried
  // again.
  if (!initializer_.Valid()) {
    // A failed start leaves the manager on the defaults for the rest of the run.
    initializer_ = RaceAgainstTimeOut({life_.Watch(), [this] { return bridge_->Initialize(); },
                                       [this](bool answer) { initialized_ = answer; },
                                       [](const std::exception_ptr& fault) {
                                         try {
                                           // An exception_ptr cannot be inspected directly, so it
                                           // is rethrown here to reach what(). The catch-all below
                                           // covers errors not derived from std::exception, so
                                           // nothing leaves this handler.
                                           std::rethrow_exception(fault);
                                         } catch (const std::exception& error) {
                                           FastLog::Warn(std::string("[Omberlyn-RemoteConfig] Start failed. ") + error.what());
                                         } catch (...) {
                                           FastLog::Warn("[Omberlyn-RemoteConfig] Start failed.");
                                         }
                                       }},
                                      timeOut);
  }
  return initializer_;
}

stage::Task<bool> BaseRemoteConfigManager::ForceFetch() {
  if (!initialized_) {
    FastLog::Error("[Omberlyn-RemoteConfig] Must initialize first.");
    // An already finished task, so callers can await both outcomes alike.
    return stage::Task<bool>::FromResult(false);
  }
  return bridge_->ForceFetch();
}

bool BaseRemoteConfigManager::GetBool(const std::string& key) { return Current().GetBool(key); }

std::int64_t BaseRemoteConfigManager::GetLong(const std::string& key) { return Current().GetLong(key); }

double BaseRemoteConfigManager::GetDouble(const std::string& key) { return Current().GetDouble(key); }

std::string BaseRemoteConfigManager::GetString(const std::string& key) { return Current().GetString(key); }

}  // namespace Omberlyn::Internal
