// A do-nothing advertising service: every rewarded video succeeds at once, no interstitial and no
// banner is ever available.
#pragma once

#include "Varnhold/Manager/Ads/AdsManager.h"

namespace Varnhold::Manager {

class ConfigManager;

class NullAds final : public AdsManager {
 public:
  // The configuration service must outlive this one.
  explicit NullAds(ConfigManager& configManager) : _configManager(configManager) {}

  // Logs the remote value of "qv_ads_config" and answers true.
  [[nodiscard]] stage::Task<bool> Initialize() override;
  [[nodiscard]] bool IsInterstitialReady() const override { return false; }
  [[nodiscard]] bool IsRewardedVideoAvailable() const override { return true; }
  void ShowInterstitial(ResultCallback callback) override;
  void ShowRewardedAd(ResultCallback callback) override;
  [[nodiscard]] bool HasBannerAd(AdSpaceId /*spaceId*/) const override { return false; }
  void ShowBannerAd(AdSpaceId /*spaceId*/) override {}
  void HideBannerAd(AdSpaceId /*spaceId*/) override {}
  // Throws std::logic_error: there is no banner to measure.
  [[nodiscard]] stage::Vector2 GetBannerSizeInPixels(AdSpaceId spaceId) const override;
  void ShowBannerAd(AdSpaceId /*spaceId*/, float /*anchorX*/, float /*anchorY*/) override {}
  [[nodiscard]] bool BannerShowed() const override { return false; }
  void ShowBannerAd(AdSpaceId /*spaceId*/, float /*x*/, float /*y*/, float /*anchorX*/, float /*anchorY*/) override {}

 private:
  ConfigManager& _configManager;
};

}  // namespace Varnhold::Manager
