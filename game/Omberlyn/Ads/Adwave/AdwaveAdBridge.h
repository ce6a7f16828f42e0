// The adapter between the library's ads and the mediation network: starts the network, passes
// every revenue report on, and makes the six ad objects (null ads for units without an id).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Omberlyn/Ads/IAdBridge.h"
#include "Omberlyn/Ads/IBannerAdBridge.h"
#include "Omberlyn/Runtime/Manager/ServiceLocator.h"
#include "stage/base/Event.h"
#include "stage/sdk/AdNetworkSdk.h"

namespace Omberlyn::Internal {

struct AdwaveAdBridgeDef {
  std::string sdkKey;
  std::string bannerAdId;
  std::string rectAdId;
  std::string appOpenAdId;
  std::string interstitialAdId;
  std::string rewardedInterstitialAdId;
  std::string rewardedAdId;
  bool useAdaptiveBannerAd = false;
  bool verboseLogging = false;
};

class AdwaveAdBridge final : public IAdBridge {
 public:
  AdwaveAdBridge(std::shared_ptr<ServiceLocator> serviceLocator, AdwaveAdBridgeDef def,
                 std::shared_ptr<stage::sdk::AdNetworkSdk> sdk);

  [[nodiscard]] stage::Task<bool> Initialize(IAdListener& listener) override;
  [[nodiscard]] stage::Task<void> OpenInspector() override;
  [[nodiscard]] std::unique_ptr<IBannerAd> CreateBannerAd() override;
  [[nodiscard]] std::unique_ptr<IBannerAd> CreateRectAd() override;
  [[nodiscard]] std::unique_ptr<IFullScreenAd> CreateAppOpenAd() override;
  [[nodiscard]] std::unique_ptr<IFullScreenAd> CreateInterstitialAd() override;
  [[nodiscard]] std::unique_ptr<IFullScreenAd> CreateRewardedInterstitialAd() override;
  [[nodiscard]] std::unique_ptr<IFullScreenAd> CreateRewardedAd() override;

 private:
  template <typename Bridge>
  [[nodiscard]] std::unique_ptr<IFullScreenAd> CreateFullScreenAd(const std::string& id) const;
  [[nodiscard]] std::unique_ptr<IBannerAd> CreateViewAd(std::unique_ptr<IBannerAdBridge> bridge) const;

  std::shared_ptr<ServiceLocator> serviceLocator_;
  AdwaveAdBridgeDef def_;
  std::shared_ptr<stage::sdk::AdNetworkSdk> sdk_;
  // Dropped with the bridge, so no handler outlives it.
  std::vector<stage::ScopedConnection> subscriptions_;
};

}  // namespace Omberlyn::Internal
