/*
 * Lets the ads manager run its normal course with no network behind it. Each task it returns is
 * already complete, and each create call gives a new ad object, so the manager never has to check
 * for a missing ad.
 */
#include "Omberlyn/Ads/NullAdsBridge.h"

#include "Omberlyn/Ads/NullBannerAd.h"
#include "Omberlyn/Ads/NullFullScreenAd.h"

namespace Omberlyn::Internal {

// Answers true, so the start-up callback reports success; the listener is ignored and gets no
// revenue reports.
stage::Task<bool> NullAdsBridge::Initialize(IAdListener&) { return stage::Task<bool>::FromResult(true); }
stage::Task<void> NullAdsBridge::OpenInspector() { return stage::Task<void>::Completed(); }
std::unique_ptr<IBannerAd> NullAdsBridge::CreateBannerAd() { return std::make_unique<NullBannerAd>(); }
std::unique_ptr<IBannerAd> NullAdsBridge::CreateRectAd() { return std::make_unique<NullBannerAd>(); }
std::unique_ptr<IFullScreenAd> NullAdsBridge::CreateAppOpenAd() { return std::make_unique<NullFullScreenAd>(); }
std::unique_ptr<IFullScreenAd> NullAdsBridge::CreateInterstitialAd() { return std::make_unique<NullFullScreenAd>(); }
std::unique_ptr<IFullScreenAd> NullAdsBridge::CreateRewardedInterstitialAd() {
  return std::make_unique<NullFullScreenAd>();
}
std::unique_ptr<IFullScreenAd> NullAdsBridge::CreateRewardedAd() { return std::make_unique<NullFullScreenAd>(); }

}  // namespace Omberlyn::Internal
