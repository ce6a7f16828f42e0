// The single entry through which screens ask for ads. A rewarded video shows a waiting dialog on
// the caller's canvas while readiness is polled once per frame, then plays through the registered
// AdsManager, reports the outcome to analytics, counts completed videos in the player record and
// runs exactly one of the request's callbacks. The game shows no interstitial and no banner: those
// requests complete at once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Varnhold/Manager/Ads/AdSpaceId.h"
#include "Varnhold/Manager/PlayerRecord/AdsMetadata.h"
#include "Varnhold/Manager/Ads/AdsResult.h"
#include "stage/base/Liveness.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/core/Vector.h"

namespace stage {
class Canvas;
}  // namespace stage

namespace Varnhold::Manager {

class AdsContoller final : public stage::ComponentOf<AdsContoller> {
 public:
  static constexpr float kWaitingStep = 0.02F;
  static constexpr float kMaxWaitingTime = 3.0F;

  AdsContoller() = default;
  // One controller per run: a copy would poll the same requests.
  AdsContoller(const AdsContoller&) = delete;

  // Created on first use on its own object "AdsContoller", kept across scene loads.
  [[nodiscard]] static AdsContoller& GetInstance();

  // Each request keeps its own category and callbacks, so a later request never takes over an
  // earlier one's answer; at most one callback runs per request, and none after the first.
  // Without a canvas (or a waiting-dialog template) the poll runs without the dialog. Every caller
  // passes its own liveness, since a screen may be gone before the answer: its callbacks are then
  // skipped (the video still counts).
  void ShowRewardedAd(stage::Canvas* canvas, const std::string& category, std::function<void()> noVideoCallback,
                      std::function<void()> showRewardCallback, std::function<void()> closeRewardCallback,
                      stage::Liveness owner);
  // "option_config_v2"."show_watch_more_video" is 1 and the ads service has a video.
  [[nodiscard]] bool IsRewardedVideoAvailableForShowWatchMore() const;

  // No ad and no event: each runs its callback before returning. The category is unused: each
  // rewarded request carries its own, so an interstitial never relabels its result.
  void ShowInterstitial(const std::string& category, const std::function<void()>& callback) const;
  void ShowStartGameInterstitial(const std::string& category, const std::function<void()>& callback) const;
  void ShowEndGameInterstitial(const std::string& category, const std::function<void()>& callback, bool isWin) const;

  [[nodiscard]] bool HasBannerAds(AdSpaceId /*space*/) const { return false; }
  // Hides the space's banner only when one is loaded.
  void HideBannerAd(AdSpaceId space) const;
  void ReshowBannerAd(AdSpaceId /*space*/) const {}
  // The game shows no banner: each overload hides both places.
  void ShowBannerAd(AdSpaceId space) const;
  void ShowBannerAd(AdSpaceId space, float x, float y) const;
  void ShowBannerAd(AdSpaceId space, float x, float y, float anchorX, float anchorY) const;
  [[nodiscard]] bool BannerShowed() const;
  // (300, 250) design units in pixels.
  [[nodiscard]] stage::Vector2 getBannerSizeInPixels(AdSpaceId space) const;
  // In design units: max(0, 250 + 20 - (600 - dialogHeight) / 2).
  [[nodiscard]] float GetBottomRemainSpaceForBannerStart(float dialogHeight) const;

  [[nodiscard]] const AdsMetadata& Metadata() const;
  // Stores the whole record ("AdsMetadata") at once.
  void SetMetadata(AdsMetadata metadata);
  [[nodiscard]] std::int32_t WatchCount() const;
  void SetWatchCount(std::int32_t watchCount);

  // The "ad_result" text of the game's "track_ad" event; "" (logged) outside the enumeration.
  [[nodiscard]] static std::string_view ResultText(AdsResult result);

 protected:
  void OnUpdate() override;

 private:
  struct Request;

  // Ends the poll of a request: hides its dialog, then goes on once it has hidden.
  static void StopWaiting(const std::shared_ptr<Request>& request, bool loaded);
  static void AfterStopWaiting(const std::shared_ptr<Request>& request, bool loaded);
  static void OnShowRewardedAds(const std::shared_ptr<Request>& request, AdsResult result);

  // Requests whose dialog is showing or whose readiness is being polled.
  std::vector<std::shared_ptr<Request>> waiting_;

  static inline stage::Handle<AdsContoller> _mInstance;
};

}  // namespace Varnhold::Manager
