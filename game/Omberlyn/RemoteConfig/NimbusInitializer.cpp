/*
 * Runs the SDK's dependency check at most once until Reset and hands the same task to each caller,
 * whether the check is still running or done.
 */
#include "Omberlyn/RemoteConfig/NimbusInitializer.h"

#include "stage/sdk/StandIns.h"

namespace Omberlyn::Internal {
namespace {

stage::Task<bool>& Initializer() {
  static stage::Task<bool> initializer;
  return initializer;
}

stage::Task<bool> Check() {
  try {
    const auto status = co_await stage::sdk::StandIns::Dependencies().CheckAndFixDependencies();
    co_return status == stage::sdk::DependencyStatus::Available;
  } catch (...) {
    co_return false;
  }
}

}  // namespace

stage::Task<bool> NimbusInitializer::Initialize() {
  auto& initializer = Initializer();
  // An invalid task means not started; a false answer is kept too, so it is not retried.
  if (!initializer.Valid()) initializer = Check();
  return initializer;
}

void NimbusInitializer::Reset() { Initializer() = {}; }

}  // namespace Omberlyn::Internal
