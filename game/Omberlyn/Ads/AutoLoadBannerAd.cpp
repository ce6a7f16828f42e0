/*
 * Sets up automatic loading around a banner ad.
 */
#include "Omberlyn/Ads/AutoLoadBannerAd.h"

namespace Omberlyn::Internal {

// The base takes ownership first; ad_ then refers to that same object.
AutoLoadBannerAd::AutoLoadBannerAd(std::unique_ptr<IBannerAd> ad)
    : AutoLoadAd(std::move(ad)), ad_(dynamic_cast<IBannerAd&>(Wrapped())) {}

}  // namespace Omberlyn::Internal
