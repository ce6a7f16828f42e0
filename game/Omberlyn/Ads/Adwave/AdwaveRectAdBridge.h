// The medium-rectangle view of the mediation network.
#pragma once

#include "Omberlyn/Ads/Adwave/AdwaveViewAdBridge.h"

namespace Omberlyn::Internal {

class AdwaveRectAdBridge final : public AdwaveViewAdBridge {
 public:
  AdwaveRectAdBridge(std::shared_ptr<stage::sdk::AdNetworkSdk> sdk, std::string id)
      : AdwaveViewAdBridge(std::move(sdk), stage::sdk::AdNetworkFormat::Rect, std::move(id), std::nullopt) {}
};

}  // namespace Omberlyn::Internal
