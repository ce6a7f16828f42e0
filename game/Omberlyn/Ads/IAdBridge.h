// A network adapter: starts the network and makes the six ad objects (a null ad where no unit is
// configured, never nothing).
#pragma once

#include <memory>

#include "Omberlyn/Ads/IAdListener.h"
#include "Omberlyn/Ads/IBannerAd.h"
#include "Omberlyn/Ads/IFullScreenAd.h"
#include "stage/task/Task.h"

namespace Omberlyn::Internal {

class IAdBridge {
 public:
  virtual ~IAdBridge() = default;
  // True when the network started; from then on revenue reports reach the listener, which must
  // outlive the bridge.
  [[nodiscard]] virtual stage::Task<bool> Initialize(IAdListener& listener) = 0;
  [[nodiscard]] virtual stage::Task<void> OpenInspector() = 0;
  [[nodiscard]] virtual std::unique_ptr<IBannerAd> CreateBannerAd() = 0;
  [[nodiscard]] virtual std::unique_ptr<IBannerAd> CreateRectAd() = 0;
  [[nodiscard]] virtual std::unique_ptr<IFullScreenAd> CreateAppOpenAd() = 0;
  [[nodiscard]] virtual std::unique_ptr<IFullScreenAd> CreateInterstitialAd() = 0;
  [[nodiscard]] virtual std::unique_ptr<IFullScreenAd> CreateRewardedInterstitialAd() = 0;
  [[nodiscard]] virtual std::unique_ptr<IFullScreenAd> CreateRewardedAd() = 0;
};

}  // namespace Omberlyn::Internal
