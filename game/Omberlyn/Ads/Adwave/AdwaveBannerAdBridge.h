// The banner view of the mediation network, adaptive or 320 units wide.
#pragma once

#include "Omberlyn/Ads/Adwave/AdwaveViewAdBridge.h"

namespace Omberlyn::Internal {

class AdwaveBannerAdBridge final : public AdwaveViewAdBridge {
 public:
  AdwaveBannerAdBridge(std::shared_ptr<stage::sdk::AdNetworkSdk> sdk, std::string id, bool isAdaptive)
      : AdwaveViewAdBridge(std::move(sdk), stage::sdk::AdNetworkFormat::Banner, std::move(id), isAdaptive) {}
};

}  // namespace Omberlyn::Internal
