/*
 * Shorthands for showing each full-screen format: they differ only in the format passed on, and
 * hand back the manager's own task, so the outcome reaches the caller unchanged.
 */
#include "Omberlyn/Ads/AdsManagerExtension.h"

namespace Omberlyn::AdsManagerExtension {

stage::Task<AdOutcome> ShowAppOpenAd(IAdsManager& manager) { return manager.ShowFullScreenAd(AdFormat::AppOpen); }

stage::Task<AdOutcome> ShowInterstitialAd(IAdsManager& manager) {
  return manager.ShowFullScreenAd(AdFormat::Interstitial);
}

stage::Task<AdOutcome> ShowRewardedInterstitialAd(IAdsManager& manager) {
  return manager.ShowFullScreenAd(AdFormat::RewardedInterstitial);
}

stage::Task<AdOutcome> ShowRewardedAd(IAdsManager& manager) { return manager.ShowFullScreenAd(AdFormat::Rewarded); }

}  // namespace Omberlyn::AdsManagerExtension
