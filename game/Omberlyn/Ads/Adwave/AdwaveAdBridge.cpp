/*
 * Connects the library to the mediation network: Initialize subscribes to the start report and the
 * paid events before it starts the network, and the Create methods turn the configured ad unit ids
 * into ad objects. Banner and rectangle go through CreateViewAd, the four full-screen formats
 * through CreateFullScreenAd, which also wraps them for automatic loading. An empty id gives a
 * null ad object rather than a null pointer. Everything made here shares the one network object
 * passed to the constructor.
 */
#include "Omberlyn/Ads/Adwave/AdwaveAdBridge.h"

#include "Omberlyn/Ads/AdExtensions.h"
#include "Omberlyn/Ads/Adwave/AdwaveAppOpenAdBridge.h"
#include "Omberlyn/Ads/Adwave/AdwaveBannerAdBridge.h"
#include "Omberlyn/Ads/Adwave/AdwaveFormat.h"
#include "Omberlyn/Ads/Adwave/AdwaveInterstitialAdBridge.h"
#include "Omberlyn/Ads/Adwave/AdwaveRectAdBridge.h"
#include "Omberlyn/Ads/Adwave/AdwaveRewardedAdBridge.h"
#include "Omberlyn/Ads/Adwave/AdwaveRewardedInterstitialAdBridge.h"
#include "Omberlyn/Ads/BaseBannerAd.h"
#include "Omberlyn/Ads/BaseFullScreenAd.h"
#include "Omberlyn/Ads/NullBannerAd.h"
#include "Omberlyn/Ads/NullFullScreenAd.h"
#include "stage/task/CompletionSource.h"

namespace Omberlyn::Internal {

AdwaveAdBridge::AdwaveAdBridge(std::shared_ptr<ServiceLocator> serviceLocator, AdwaveAdBridgeDef def,
                               std::shared_ptr<stage::sdk::AdNetworkSdk> sdk)
    : serviceLocator_(std::move(serviceLocator)), def_(std::move(def)), sdk_(std::move(sdk)) {}

// The network's start report completes the returned task, so a reported failure arrives as false.
// The listener is captured by reference and must live as long as the subscriptions do.
stage::Task<bool> AdwaveAdBridge::Initialize(IAdListener& listener) {
  const stage::CompletionSource<bool> answer;
  // Connected before Start, so a report raised during that call is not lost. The handler holds its
  // own copy of the completion source, because it runs after this function has returned.
  subscriptions_.emplace_back(sdk_->Started().Connect(
      [answer](const stage::sdk::AdNetworkStartReport& report) { answer.TrySetResult(report.success); }));
  // Paid events are grouped by format, so each format needs its own subscription; the captured
  // format tells the listener which one earned the money.
  for (const AdFormat format : {AdFormat::Banner, AdFormat::Rect, AdFormat::AppOpen, AdFormat::Interstitial,
                                AdFormat::RewardedInterstitial, AdFormat::Rewarded}) {
    subscriptions_.emplace_back(sdk_->Events(ToNetworkFormat(format))
                                    .revenuePaid.Connect([&listener, format](const std::string&,
                                                                             const stage::sdk::AdNetworkAdInfo& info) {
                                      // The amount goes on unconverted, with the currency code
                                      // fixed to USD.
                                      listener.OnAdPaid(AdNetwork::Adwave, info.networkName, info.revenue, "USD",
                                                        format, info.adUnitId);
                                    }));
  }
  sdk_->SetKey(def_.sdkKey);
  sdk_->Start();
  sdk_->SetVerbose(def_.verboseLogging);
  return answer.GetTask();
}

// Completes at once, so the task says nothing about when the debugger is closed.
stage::Task<void> AdwaveAdBridge::OpenInspector() {
  sdk_->OpenDebugger();
  return stage::Task<void>::Completed();
}

// The lambda co-owns the network and asks for the height at each call, so it needs neither this
// bridge nor a height remembered from creation.
std::unique_ptr<IBannerAd> AdwaveAdBridge::CreateViewAd(std::unique_ptr<IBannerAdBridge> bridge) const {
  return std::make_unique<BaseBannerAd>(std::move(bridge), [sdk = sdk_] { return sdk->ScreenHeight(); });
}

std::unique_ptr<IBannerAd> AdwaveAdBridge::CreateBannerAd() {
  if (def_.bannerAdId.empty()) return std::make_unique<NullBannerAd>();
  return CreateViewAd(std::make_unique<AdwaveBannerAdBridge>(sdk_, def_.bannerAdId, def_.useAdaptiveBannerAd));
}

std::unique_ptr<IBannerAd> AdwaveAdBridge::CreateRectAd() {
  if (def_.rectAdId.empty()) return std::make_unique<NullBannerAd>();
  return CreateViewAd(std::make_unique<AdwaveRectAdBridge>(sdk_, def_.rectAdId));
}

// Bridge must be constructible from the network and an id. The service locator is dereferenced
// here, so it must not be null once an id is set.
template <typename Bridge>
std::unique_ptr<IFullScreenAd> AdwaveAdBridge::CreateFullScreenAd(const std::string& id) const {
  if (id.empty()) return std::make_unique<NullFullScreenAd>();
  std::unique_ptr<IFullScreenAd> ad =
      std::make_unique<BaseFullScreenAd>(*serviceLocator_, std::make_unique<Bridge>(sdk_, id));
  return AdExtensions::AutoLoad(std::move(ad));
}

std::unique_ptr<IFullScreenAd> AdwaveAdBridge::CreateAppOpenAd() {
  return CreateFullScreenAd<AdwaveAppOpenAdBridge>(def_.appOpenAdId);
}

std::unique_ptr<IFullScreenAd> AdwaveAdBridge::CreateInterstitialAd() {
  return CreateFullScreenAd<AdwaveInterstitialAdBridge>(def_.interstitialAdId);
}

std::unique_ptr<IFullScreenAd> AdwaveAdBridge::CreateRewardedInterstitialAd() {
  return CreateFullScreenAd<AdwaveRewardedInterstitialAdBridge>(def_.rewardedInterstitialAdId);
}

std::unique_ptr<IFullScreenAd> AdwaveAdBridge::CreateRewardedAd() {
  return CreateFullScreenAd<AdwaveRewardedAdBridge>(def_.rewardedAdId);
}

}  // namespace Omberlyn::Internal
