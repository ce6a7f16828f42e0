/*
 * Stands in for an ad service without any ads: shows answer their callback directly, inside the
 * call, and nothing is kept between calls.
 */
#include "Varnhold/Manager/Ads/NullAds.h"

#include <exception>
#include <stdexcept>

#include "Varnhold/Manager/Config/ConfigManager.h"
#include "stage/base/Log.h"

namespace Varnhold::Manager {

stage::Task<bool> NullAds::Initialize() {
  // Only informative: a configuration without the key must not stop the start-up.
  try {
    // The read can throw, and the handler below turns that into a log line.
    stage::Log::Info("[NullAds] qv_ads_config: " + _configManager.GetString("qv_ads_config"));
  } catch (const std::exception& error) {
    stage::Log::Error(std::string("[NullAds] qv_ads_config cannot be read: ") + error.what());
  }
  return stage::Task<bool>::FromResult(true);
}

void NullAds::ShowInterstitial(ResultCallback callback) {
  if (callback) callback(AdsResult::NotInitialized);
}

void NullAds::ShowRewardedAd(ResultCallback callback) {
  // Reports success with no video shown, so the caller's reward path runs.
  if (callback) callback(AdsResult::ShowSuccess);
}

stage::Vector2 NullAds::GetBannerSizeInPixels(AdSpaceId /*spaceId*/) const {
  throw std::logic_error("NullAds::GetBannerSizeInPixels is not implemented");
}

}  // namespace Varnhold::Manager
