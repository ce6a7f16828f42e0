/*
 * Plugs the null bridge into the ordinary manager, with no banner callback and no input blocker,
 * so locking, muting and events still apply.
 */
#include "Omberlyn/Ads/NullAdsManager.h"

#include "Omberlyn/Ads/NullAdsBridge.h"

namespace Omberlyn {

NullAdsManager::NullAdsManager(std::shared_ptr<IAnalyticsManager> analyticsManager,
                               std::shared_ptr<IAudioManager> audioManager)
    : BaseAdsManager(std::make_unique<Internal::NullAdsBridge>(), nullptr, std::move(analyticsManager),
                     std::move(audioManager)) {}

}  // namespace Omberlyn
