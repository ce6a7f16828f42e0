// A network adapter without a network: starts at once and makes only null ads.
#pragma once

#include "Omberlyn/Ads/IAdBridge.h"

namespace Omberlyn::Internal {

class NullAdsBridge final : public IAdBridge {
 public:
  [[nodiscard]] stage::Task<bool> Initialize(IAdListener& listener) override;
  [[nodiscard]] stage::Task<void> OpenInspector() override;
  [[nodiscard]] std::unique_ptr<IBannerAd> CreateBannerAd() override;
  [[nodiscard]] std::unique_ptr<IBannerAd> CreateRectAd() override;
  [[nodiscard]] std::unique_ptr<IFullScreenAd> CreateAppOpenAd() override;
  [[nodiscard]] std::unique_ptr<IFullScreenAd> CreateInterstitialAd() override;
  [[nodiscard]] std::unique_ptr<IFullScreenAd> CreateRewardedInterstitialAd() override;
  [[nodiscard]] std::unique_ptr<IFullScreenAd> CreateRewardedAd() override;
};

}  // namespace Omberlyn::Internal
