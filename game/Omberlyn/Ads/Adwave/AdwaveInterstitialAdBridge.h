// The interstitial format of the mediation network.
#pragma once

#include "Omberlyn/Ads/Adwave/AdwaveFullScreenAdBridge.h"

namespace Omberlyn::Internal {

class AdwaveInterstitialAdBridge final : public AdwaveFullScreenAdBridge {
 public:
  AdwaveInterstitialAdBridge(std::shared_ptr<stage::sdk::AdNetworkSdk> sdk, std::string id)
      : AdwaveFullScreenAdBridge(std::move(sdk), stage::sdk::AdNetworkFormat::Interstitial, std::move(id)) {}
};

}  // namespace Omberlyn::Internal
