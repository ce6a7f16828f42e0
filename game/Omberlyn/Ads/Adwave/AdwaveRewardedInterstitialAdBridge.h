// The rewarded-interstitial format of the mediation network.
#pragma once

#include "Omberlyn/Ads/Adwave/AdwaveFullScreenAdBridge.h"

namespace Omberlyn::Internal {

// Adds no behaviour of its own: it fixes the format handed to the shared base, which does the
// loading, showing and reward timing.
class AdwaveRewardedInterstitialAdBridge final : public AdwaveFullScreenAdBridge {
 public:
  AdwaveRewardedInterstitialAdBridge(std::shared_ptr<stage::sdk::AdNetworkSdk> sdk, std::string id)
      : AdwaveFullScreenAdBridge(std::move(sdk), stage::sdk::AdNetworkFormat::RewardedInterstitial, std::move(id)) {}
};

}  // namespace Omberlyn::Internal
