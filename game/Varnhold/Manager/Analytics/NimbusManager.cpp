/*
 * Turns one dependency check into a flag. Initialize hands out the same kept task on each call,
 * and LogCrashReport reads the flag that Start sets on success.
 */
#include "Varnhold/Manager/Analytics/NimbusManager.h"

#include <exception>

#include "stage/base/Log.h"
#include "stage/sdk/StandIns.h"

namespace Varnhold::Manager {

stage::Task<bool> NimbusManager::Initialize() {
  if (!initializationTask_.Valid()) initializationTask_ = Start();
  return initializationTask_;
}

stage::Task<bool> NimbusManager::Start() {
  // Holds if the check throws before assigning. An exception with an empty text therefore passes
  // the failure test below but still ends in false at the status test.
  stage::sdk::DependencyStatus status = stage::sdk::DependencyStatus::UnavailableOther;
  std::string failure;
  try {
    status = co_await stage::sdk::StandIns::Dependencies().CheckAndFixDependencies();
  } catch (const std::exception& error) {
    failure = error.what();
  }
  if (!failure.empty()) {
    stage::Log::Error("Could not resolve all Nimbus dependencies: " + failure);
    co_return false;
  }
  if (status != stage::sdk::DependencyStatus::Available) {
    stage::Log::Error("Could not resolve all Nimbus dependencies: " +
                      std::string(stage::sdk::DependencyStatusName(status)));
    co_return false;
  }
  initialized_ = true;
  co_return true;
}

void NimbusManager::LogCrashReport(std::string_view message) const {
  if (initialized_) stage::sdk::StandIns::Crash().Log(message);
}

}  // namespace Varnhold::Manager
