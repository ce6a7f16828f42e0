// Shorthands for showing each full-screen format.
#pragma once

#include "Omberlyn/Ads/IAdsManager.h"

namespace Omberlyn::AdsManagerExtension {

// Free functions that borrow the manager by reference and answer with a task of the outcome, which
// callers are asked not to discard.
[[nodiscard]] stage::Task<AdOutcome> ShowAppOpenAd(IAdsManager& manager);
[[nodiscard]] stage::Task<AdOutcome> ShowInterstitialAd(IAdsManager& manager);
[[nodiscard]] stage::Task<AdOutcome> ShowRewardedInterstitialAd(IAdsManager& manager);
[[nodiscard]] stage::Task<AdOutcome> ShowRewardedAd(IAdsManager& manager);

}  // namespace Omberlyn::AdsManagerExtension
