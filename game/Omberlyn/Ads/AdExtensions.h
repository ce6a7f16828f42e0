// Wraps an ad in the automatic loader of its kind.
#pragma once

#include <memory>

#include "Omberlyn/Ads/IBannerAd.h"
#include "Omberlyn/Ads/IFullScreenAd.h"

namespace Omberlyn::Internal::AdExtensions {

[[nodiscard]] std::unique_ptr<IAd> AutoLoad(std::unique_ptr<IAd> ad);
[[nodiscard]] std::unique_ptr<IBannerAd> AutoLoad(std::unique_ptr<IBannerAd> ad);
[[nodiscard]] std::unique_ptr<IFullScreenAd> AutoLoad(std::unique_ptr<IFullScreenAd> ad);

}  // namespace Omberlyn::Internal::AdExtensions
