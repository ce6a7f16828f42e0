/*
 * Does all the vendor's setup in the constructor, which leaves Initialize nothing to wait for: it
 * returns an already completed true.
 */
#include "Omberlyn/Analytics/FlurryBridge.h"

#include "stage/sdk/StandIns.h"

namespace Omberlyn {

FlurryBridge::FlurryBridge(std::string_view apiKey) {
  using stage::sdk::StandIns;
  // Each option must be set before Build, which takes the key and ends the chain.
  stage::sdk::StartOnlyVendor::Builder(StandIns::StartOnly())
      .WithCrashReporting(true)
      .WithLogEnabled(true)
      .WithLogLevel(stage::sdk::StartOnlyLogLevel::Debug)
      .WithReportLocation(true)
      .WithAppVersion(StandIns::Settings().appVersion)
      .Build(apiKey);
}

stage::Task<bool> FlurryBridge::Initialize() { return stage::Task<bool>::FromResult(true); }

}  // namespace Omberlyn
