// The advertising manager without a network: every full-screen ad answers NotConfigured.
#pragma once

#include <memory>

#include "Omberlyn/Ads/BaseAdsManager.h"

namespace Omberlyn {

class NullAdsManager final : public Internal::BaseAdsManager {
 public:
  NullAdsManager(std::shared_ptr<IAnalyticsManager> analyticsManager, std::shared_ptr<IAudioManager> audioManager);
};

}  // namespace Omberlyn
