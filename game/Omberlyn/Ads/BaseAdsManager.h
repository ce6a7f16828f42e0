// The advertising manager over one network bridge: one full-screen ad at a time, held until
// 1000 ms after it ends, audio muted and input blocked while it shows, and the ad events after.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "Omberlyn/Ads/IAdBridge.h"
#include "Omberlyn/Ads/IAdsManager.h"
#include "Omberlyn/Ads/IInputBlocker.h"
#include "Omberlyn/Runtime/Manager/IAnalyticsManager.h"
#include "Omberlyn/Runtime/Manager/IAudioManager.h"
#include "stage/base/Liveness.h"

namespace Omberlyn::Internal {

// Owns the bridge, the banner, the rectangle and the four full-screen ads, and is the listener the
// bridge reports revenue to. Banner and rectangle calls go straight to their ad object, while
// full-screen requests pass a lock held by adLocker_ and isDisplayingAd_. Initialize has to run
// before ads can load, but visibility and placement may be set earlier, since the ad objects keep
// them.
class BaseAdsManager : public IAdsManager, public IAdListener {
 public:
  // The lock on full-screen ads lasts this long after each ad ends.
  static constexpr std::int64_t kUnlockDelayMs = 1000;

  // A null blocker means no input blocking.
  BaseAdsManager(std::unique_ptr<IAdBridge> bridge, std::function<void()> bannerAdLoadedCallback,
                 std::shared_ptr<IAnalyticsManager> analyticsManager, std::shared_ptr<IAudioManager> audioManager,
                 std::shared_ptr<IInputBlocker> inputBlocker = nullptr);
  // The bridge holds a reference to this object as its listener, and running coroutines use its
  // address, so it must stay where it was built.
  BaseAdsManager(const BaseAdsManager&) = delete;
  BaseAdsManager& operator=(const BaseAdsManager&) = delete;

  [[nodiscard]] bool IsBannerAdLoaded() const override { return bannerAd_->IsLoaded(); }
  [[nodiscard]] bool IsBannerAdVisible() const override { return bannerAd_->IsVisible(); }
  // Whether calls are counted depends on the ad behind it: BaseBannerAd counts them, while
  // NullBannerAd keeps just the last value.
  void SetIsBannerAdVisible(bool value) override { bannerAd_->SetIsVisible(value); }
  [[nodiscard]] AdPosition BannerAdRelativePosition() const override { return bannerAd_->RelativePosition(); }
  void SetBannerAdRelativePosition(AdPosition value) override { bannerAd_->SetRelativePosition(value); }
  [[nodiscard]] stage::Vector2 BannerAdPosition() const override { return bannerAd_->Position(); }
  void SetBannerAdPosition(stage::Vector2 value) override { bannerAd_->SetPosition(value); }
  [[nodiscard]] stage::Vector2 BannerAdAnchor() const override { return bannerAd_->Anchor(); }
  void SetBannerAdAnchor(stage::Vector2 value) override { bannerAd_->SetAnchor(value); }
  [[nodiscard]] stage::Vector2 BannerAdSize() const override { return bannerAd_->Size(); }
  [[nodiscard]] bool IsRectAdLoaded() const override { return rectAd_->IsLoaded(); }
  [[nodiscard]] bool IsRectAdVisible() const override { return rectAd_->IsVisible(); }
  void SetIsRectAdVisible(bool value) override { rectAd_->SetIsVisible(value); }
  // The rectangle has no relative placement here, although its ad object supports it. A
  // BaseBannerAd rectangle sits at its default, Bottom, until a pixel position or anchor is set.
  [[nodiscard]] stage::Vector2 RectAdPosition() const override { return rectAd_->Position(); }
  void SetRectAdPosition(stage::Vector2 value) override { rectAd_->SetPosition(value); }
  [[nodiscard]] stage::Vector2 RectAdAnchor() const override { return rectAd_->Anchor(); }
  void SetRectAdAnchor(stage::Vector2 value) override { rectAd_->SetAnchor(value); }
  [[nodiscard]] stage::Vector2 RectAdSize() const override { return rectAd_->Size(); }

  [[nodiscard]] stage::Task<void> Initialize(float timeOut, std::function<void(bool)> callback) override;
  [[nodiscard]] stage::Task<void> OpenInspector() override;
  [[nodiscard]] bool IsAdLoaded(AdFormat format) const override;
  [[nodiscard]] stage::Task<AdOutcome> ShowFullScreenAd(AdFormat format) override;

  void OnAdPaid(AdNetwork mediationNetwork, const std::string& monetizationNetwork, double revenue,
                const std::string& currencyCode, AdFormat format, const std::string& adUnit) override;

 private:
  // Defined in the source file; a shared_ptr to an incomplete type is enough for the declarations
  // below.
  struct StartCallback;

  [[nodiscard]] stage::Task<void> StartUp(float timeOut, std::shared_ptr<StartCallback> callback);
  [[nodiscard]] stage::Task<void> StartBridge(std::shared_ptr<StartCallback> callback);
  [[nodiscard]] stage::Task<void> WaitForTimeOut(std::int64_t timeOutMs, std::shared_ptr<StartCallback> callback);
  [[nodiscard]] stage::Task<AdOutcome> RunShow(AdFormat format);
  // Throws std::out_of_range for Banner and Rect.
  [[nodiscard]] IFullScreenAd& FullScreenAd(AdFormat format) const;
  void InitializeAds();
  void SendEvents(AdFormat format, const AdOutcome& outcome);

  // First, so the ads it made go before it.
  std::unique_ptr<IAdBridge> bridge_;
  std::shared_ptr<IAnalyticsManager> analyticsManager_;
  std::shared_ptr<IAudioManager> audioManager_;
  std::shared_ptr<IInputBlocker> inputBlocker_;
  std::unique_ptr<IBannerAd> bannerAd_;
  std::unique_ptr<IBannerAd> rectAd_;
  std::map<AdFormat, std::unique_ptr<IFullScreenAd>> fullScreenAds_;
  // Not valid until the first Initialize call, which is how that call is told from later ones;
  // those get this same task.
  stage::Task<void> initializer_;
  // True from the start of a show until kUnlockDelayMs after its end; while it is true, new
  // requests are answered Capped.
  bool adLocker_ = false;
  // True only while the show itself runs. With adLocker_ it tells the two refusals apart: both
  // true means an ad is up, the lock alone means the delay is running.
  bool isDisplayingAd_ = false;
  // Declared last and so destroyed first, before the ads and the bridge that the watching
  // coroutines use. Keep new members above it.
  stage::LifeAnchor life_;
};

}  // namespace Omberlyn::Internal
