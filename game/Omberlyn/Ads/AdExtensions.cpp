/*
 * Gives an ad the loading wrapper that matches the pointer's static type, and the wrapper takes
 * ownership; a banner held as a plain IAd pointer therefore gets the general wrapper.
 */
#include "Omberlyn/Ads/AdExtensions.h"

#include "Omberlyn/Ads/AutoLoadBannerAd.h"
#include "Omberlyn/Ads/AutoLoadFullScreenAd.h"

namespace Omberlyn::Internal::AdExtensions {

std::unique_ptr<IAd> AutoLoad(std::unique_ptr<IAd> ad) { return std::make_unique<AutoLoadAd>(std::move(ad)); }

std::unique_ptr<IBannerAd> AutoLoad(std::unique_ptr<IBannerAd> ad) {
  return std::make_unique<AutoLoadBannerAd>(std::move(ad));
}

std::unique_ptr<IFullScreenAd> AutoLoad(std::unique_ptr<IFullScreenAd> ad) {
  return std::make_unique<AutoLoadFullScreenAd>(std::move(ad));
}

}  // namespace Omberlyn::Internal::AdExtensions
