// The game's advertising service answered by the test: rewarded videos are there or not, and
// each show waits until the test answers it.
#pragma once

#include <utility>

#include "Varnhold/Manager/Ads/AdsManager.h"

namespace Varnhold::UI::Testing {

class ScriptedAds final : public Manager::AdsManager {
 public:
  stage::Task<bool> Initialize() override { return stage::Task<bool>::FromResult(true); }
  bool IsInterstitialReady() const override { return false; }
  bool IsRewardedVideoAvailable() const override { return available; }
  void ShowInterstitial(ResultCallback callback) override {
    if (callback) callback(Manager::AdsResult::NotLoaded);
  }
  void ShowRewardedAd(ResultCallback callback) override {
    ++shows;
    pending_ = std::move(callback);
  }
  bool HasBannerAd(Manager::AdSpaceId) const override { return false; }
  void ShowBannerAd(Manager::AdSpaceId) override {}
  void HideBannerAd(Manager::AdSpaceId) override {}
  stage::Vector2 GetBannerSizeInPixels(Manager::AdSpaceId) const override { return {}; }
  void ShowBannerAd(Manager::AdSpaceId, float, float) override {}
  bool BannerShowed() const override { return false; }
  void ShowBannerAd(Manager::AdSpaceId, float, float, float, float) override {}

  // Ends the running show with `result`; nothing when none runs.
  void Answer(Manager::AdsResult result) {
    if (auto callback = std::exchange(pending_, nullptr)) callback(result);
  }

  bool available = true;
  int shows = 0;

 private:
  ResultCallback pending_;
};

}  // namespace Varnhold::UI::Testing
