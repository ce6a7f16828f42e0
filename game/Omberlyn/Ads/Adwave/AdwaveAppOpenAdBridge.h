// The app-open format of the mediation network.
#pragma once

#include "Omberlyn/Ads/Adwave/AdwaveFullScreenAdBridge.h"

namespace Omberlyn::Internal {

class AdwaveAppOpenAdBridge final : public AdwaveFullScreenAdBridge {
 public:
  AdwaveAppOpenAdBridge(std::shared_ptr<stage::sdk::AdNetworkSdk> sdk, std::string id)
      : AdwaveFullScreenAdBridge(std::move(sdk), stage::sdk::AdNetworkFormat::AppOpen, std::move(id)) {}
};

}  // namespace Omberlyn::Internal
