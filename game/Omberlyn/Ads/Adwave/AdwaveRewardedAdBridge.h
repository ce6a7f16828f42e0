// The rewarded format of the mediation network.
#pragma once

#include "Omberlyn/Ads/Adwave/AdwaveFullScreenAdBridge.h"

namespace Omberlyn::Internal {

class AdwaveRewardedAdBridge final : public AdwaveFullScreenAdBridge {
 public:
  AdwaveRewardedAdBridge(std::shared_ptr<stage::sdk::AdNetworkSdk> sdk, std::string id)
      : AdwaveFullScreenAdBridge(std::move(sdk), stage::sdk::AdNetworkFormat::Rewarded, std::move(id)) {}
};

}  // namespace Omberlyn::Internal
