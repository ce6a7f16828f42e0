// The game's advertising service: full-screen ads answered through callbacks in the game's
// vocabulary, and the two banner places.
#pragma once

#include <functional>
#include <string_view>

#include "Varnhold/Manager/Ads/AdSpaceId.h"
#include "Varnhold/Manager/Ads/AdsResult.h"
#include "Varnhold/Manager/Startup/IService.h"
#include "stage/core/Vector.h"

namespace Varnhold::Manager {

class AdsManager : public IService {
 public:
  static constexpr std::string_view kServiceName = "AdsManager";
  using ResultCallback = std::function<void(AdsResult)>;

  [[nodiscard]] virtual bool IsInterstitialReady() const = 0;
  [[nodiscard]] virtual bool IsRewardedVideoAvailable() const = 0;
  // The callback runs once per show, on the main thread; it may be empty.
  virtual void ShowInterstitial(ResultCallback callback) = 0;
  virtual void ShowRewardedAd(ResultCallback callback) = 0;
  // False for a value outside AdSpaceId.
  [[nodiscard]] virtual bool HasBannerAd(AdSpaceId spaceId) const = 0;
  // The show and hide operations throw std::out_of_range naming "spaceId" for a value outside
  // AdSpaceId.
  virtual void ShowBannerAd(AdSpaceId spaceId) = 0;
  virtual void HideBannerAd(AdSpaceId spaceId) = 0;
  [[nodiscard]] virtual stage::Vector2 GetBannerSizeInPixels(AdSpaceId spaceId) const = 0;
  virtual void ShowBannerAd(AdSpaceId spaceId, float anchorX, float anchorY) = 0;
  [[nodiscard]] virtual bool BannerShowed() const = 0;
  virtual void ShowBannerAd(AdSpaceId spaceId, float x, float y, float anchorX, float anchorY) = 0;
};

}  // namespace Varnhold::Manager
