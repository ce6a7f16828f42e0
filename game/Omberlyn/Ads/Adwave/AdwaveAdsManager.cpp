/*
 * Collects settings in a builder and assembles an ads manager from them. The setters only store a
 * value and return the same builder, so they chain in any order and the last call for a setting
 * wins; nothing is made or started before Build. Build then wires a log manager, a locator and the
 * network bridge together, fills in defaults and hands the result to a BaseAdsManager.
 */
#include "Omberlyn/Ads/Adwave/AdwaveAdsManager.h"

#include "Omberlyn/Ads/BaseAdsManager.h"
#include "Omberlyn/Runtime/Manager/NullAudioManager.h"
#include "Omberlyn/Runtime/Manager/ShellAnalyticsManager.h"
#include "Omberlyn/Runtime/Manager/ShellLogManager.h"
#include "stage/task/TaskCombinators.h"

namespace Omberlyn {

using Builder = AdwaveAdsManager::Builder;

Builder& Builder::SetSdkKey(std::string value) {
  def_.sdkKey = std::move(value);
  return *this;
}
// An ad id left empty is allowed: the bridge then makes a null ad for that format.
Builder& Builder::SetBannerAdId(std::string value) {
  def_.bannerAdId = std::move(value);
  return *this;
}
Builder& Builder::SetRectAdId(std::string value) {
  def_.rectAdId = std::move(value);
  return *this;
}
Builder& Builder::SetAppOpenAdId(std::string value) {
  def_.appOpenAdId = std::move(value);
  return *this;
}
Builder& Builder::SetInterstitialAdId(std::string value) {
  def_.interstitialAdId = std::move(value);
  return *this;
}
Builder& Builder::SetRewardedInterstitialAdId(std::string value) {
  def_.rewardedInterstitialAdId = std::move(value);
  return *this;
}
Builder& Builder::SetRewardedAdId(std::string value) {
  def_.rewardedAdId = std::move(value);
  return *this;
}
Builder& Builder::SetUseAdaptiveBannerAd(bool value) {
  def_.useAdaptiveBannerAd = value;
  return *this;
}
Builder& Builder::SetBannerAdLoadedCallback(std::function<void()> value) {
  bannerAdLoadedCallback_ = std::move(value);
  return *this;
}
Builder& Builder::SetAnalyticsManager(std::shared_ptr<IAnalyticsManager> value) {
  analyticsManager_ = std::move(value);
  return *this;
}
Builder& Builder::SetAudioManager(std::shared_ptr<IAudioManager> value) {
  audioManager_ = std::move(value);
  return *this;
}
Builder& Builder::SetInputBlocker(std::shared_ptr<Internal::IInputBlocker> value) {
  inputBlocker_ = std::move(value);
  return *this;
}
Builder& Builder::SetVerboseLogging(bool value) {
  def_.verboseLogging = value;
  return *this;
}
Builder& Builder::SetStartLogManager(bool value) {
  startLogManager_ = value;
  return *this;
}
Builder& Builder::SetNetwork(std::shared_ptr<stage::sdk::AdNetworkSdk> value) {
  network_ = std::move(value);
  return *this;
}

// Settings are copied, not moved out, so one builder can build repeatedly. Managers given to the
// setters are then shared by all the results, while the defaults are made anew each time.
std::unique_ptr<IAdsManager> Builder::Build() const {
  constexpr float kLogStartTimeOutSeconds = 2.0F;
  auto logManager = std::make_shared<ShellLogManager>();
  // Not awaited, so Build can return before the log manager has started.
  if (startLogManager_) stage::Forget(logManager->Initialize(kLogStartTimeOutSeconds));
  auto locator = std::make_shared<ServiceLocator>();
  locator->Provide(logManager);
  // The bridge gets its own copy of the settings, so later setter calls do not reach it. The
  // process's network is looked up only if none was set.
  auto bridge = std::make_unique<Internal::AdwaveAdBridge>(locator, def_,
                                                           network_ ? network_ : stage::sdk::AdNetworkSdk::Current());
  auto analytics = analyticsManager_ ? analyticsManager_ : std::make_shared<ShellAnalyticsManager>();
  auto audio = audioManager_ ? audioManager_ : std::make_shared<NullAudioManager>();
  // The input blocker and the callback have no default object, so they are passed on empty when
  // unset.
  return std::make_unique<Internal::BaseAdsManager>(std::move(bridge), bannerAdLoadedCallback_, std::move(analytics),
                                                    std::move(audio), inputBlocker_);
}

}  // namespace Omberlyn
