// Builds the advertising manager over the mediation network.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Omberlyn/Ads/Adwave/AdwaveAdBridge.h"
#include "Omberlyn/Ads/IAdsManager.h"
#include "Omberlyn/Ads/IInputBlocker.h"
#include "Omberlyn/Runtime/Manager/IAnalyticsManager.h"
#include "Omberlyn/Runtime/Manager/IAudioManager.h"
#include "stage/sdk/AdNetworkSdk.h"

namespace Omberlyn {

class AdwaveAdsManager final {
 public:
  class Builder final {
   public:
    Builder& SetSdkKey(std::string value);
    Builder& SetBannerAdId(std::string value);
    Builder& SetRectAdId(std::string value);
    Builder& SetAppOpenAdId(std::string value);
    Builder& SetInterstitialAdId(std::string value);
    Builder& SetRewardedInterstitialAdId(std::string value);
    Builder& SetRewardedAdId(std::string value);
    Builder& SetUseAdaptiveBannerAd(bool value);
    Builder& SetBannerAdLoadedCallback(std::function<void()> value);
    // Default: a new ShellAnalyticsManager.
    Builder& SetAnalyticsManager(std::shared_ptr<IAnalyticsManager> value);
    // Default: a new NullAudioManager.
    Builder& SetAudioManager(std::shared_ptr<IAudioManager> value);
    // The overlay that blocks input during full-screen ads; default none.
    Builder& SetInputBlocker(std::shared_ptr<Internal::IInputBlocker> value);
    // The network's verbose logging; off by default.
    Builder& SetVerboseLogging(bool value);
    // Starts the ad objects' log manager, so their lines reach the engine log; off by default.
    Builder& SetStartLogManager(bool value);
    // The network to use; default the process's (stage::sdk::AdNetworkSdk::Current()).
    Builder& SetNetwork(std::shared_ptr<stage::sdk::AdNetworkSdk> value);

    // A new, independent manager with its own locator, log manager and bridge at every call.
    [[nodiscard]] std::unique_ptr<IAdsManager> Build() const;

   private:
    Internal::AdwaveAdBridgeDef def_;
    std::function<void()> bannerAdLoadedCallback_;
    std::shared_ptr<IAnalyticsManager> analyticsManager_;
    std::shared_ptr<IAudioManager> audioManager_;
    std::shared_ptr<Internal::IInputBlocker> inputBlocker_;
    bool startLogManager_ = false;
    std::shared_ptr<stage::sdk::AdNetworkSdk> network_;
  };
};

}  // namespace Omberlyn
