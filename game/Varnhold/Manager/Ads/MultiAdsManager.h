// The game's advertising service over the library's mediation adapter: pauses the game's music
// around every full-screen ad (the library's own muting acts on an audio manager that plays
// nothing) and translates the library's results and ad kinds into the game's.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Omberlyn/Ads/AdResult.h"
#include "Omberlyn/Ads/IAdsManager.h"
#include "Omberlyn/Ads/Adwave/AdwaveAdsManager.h"
#include "Omberlyn/Runtime/Manager/IAnalyticsManager.h"
#include "Varnhold/Manager/Ads/AdsManager.h"
#include "stage/task/Task.h"

namespace Varnhold::Manager {

class MultiAdsManager final : public AdsManager {
 public:
  // The network account. Defaults are the build's values (VARNHOLD_AD_* compile definitions),
  // each replaced by its environment variable when that is set and not empty; never logged in
  // the clear.
  struct Settings {
    std::string sdkKey;
    std::string bannerAdId;
    std::string interstitialAdId;
    std::string rewardedAdId;

    [[nodiscard]] static Settings FromEnvironment();
  };

  // Makes the library manager from the fully configured builder.
  using LibraryFactory = std::function<std::unique_ptr<Omberlyn::IAdsManager>(const Omberlyn::AdwaveAdsManager::Builder&)>;

  explicit MultiAdsManager(std::shared_ptr<Omberlyn::IAnalyticsManager> analytics);
  // Tests choose the account and how the library manager is made (a fake, or the builder over a
  // network of their own).
  MultiAdsManager(std::shared_ptr<Omberlyn::IAnalyticsManager> analytics, Settings settings, LibraryFactory factory);
  ~MultiAdsManager() override;
  MultiAdsManager(const MultiAdsManager&) = delete;
  MultiAdsManager& operator=(const MultiAdsManager&) = delete;

  // Builds the library manager, starts it with a 2 s time-out without waiting, and answers true.
  // Later calls give the same task.
  [[nodiscard]] stage::Task<bool> Initialize() override;

  // Always true: the library answers NotLoaded itself when nothing is loaded.
  [[nodiscard]] bool IsInterstitialReady() const override { return true; }
  [[nodiscard]] bool IsRewardedVideoAvailable() const override { return true; }
  // The music pauses before the show and resumes on every way out (the last of overlapping
  // shows resumes it); the callback runs once, with ShowError when the show faults. Before
  // Initialize the answer is NotInitialized. The interstitial waits behind DialogWaiting on the UI
  // root: the ad starts once it has shown, the music resumes before it hides, and the callback
  // runs once it has hidden (or is gone).
  void ShowInterstitial(ResultCallback callback) override;
  void ShowRewardedAd(ResultCallback callback) override;

  [[nodiscard]] bool HasBannerAd(AdSpaceId spaceId) const override;
  void ShowBannerAd(AdSpaceId spaceId) override;
  void HideBannerAd(AdSpaceId spaceId) override;
  [[nodiscard]] stage::Vector2 GetBannerSizeInPixels(AdSpaceId spaceId) const override;
  void ShowBannerAd(AdSpaceId spaceId, float anchorX, float anchorY) override;
  [[nodiscard]] bool BannerShowed() const override;
  void ShowBannerAd(AdSpaceId spaceId, float x, float y, float anchorX, float anchorY) override;

  // The game's result for a library result; the three "no ad" results log "<logName> <result>".
  [[nodiscard]] static AdsResult MapResult(Omberlyn::AdResult result, const std::string& logName);

 private:
  struct State;

  std::shared_ptr<Omberlyn::IAnalyticsManager> _analytics;
  Settings settings_;
  LibraryFactory factory_;
  // Shared with the show tasks, which may outlive this service.
  std::shared_ptr<State> state_;
  stage::Task<bool> initializeTask_;
};

}  // namespace Varnhold::Manager
