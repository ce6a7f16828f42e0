// A rewarded video from a screen through the whole stack: the controller, the game's ads service,
// the library over the local ad network, and the game's analytics over the vendor stand-ins.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AdsWorld.h"
#include "Omberlyn/RemoteConfig/NimbusInitializer.h"
#include "Varnhold/Manager/Ads/AdsContoller.h"
#include "Varnhold/Manager/Ads/MultiAdsManager.h"
#include "Varnhold/Manager/Analytics/MultiAnalyticsManager.h"
#include "stage/sdk/AdNetworkSdk.h"
#include "stage/sdk/StandIns.h"

namespace Varnhold::Manager::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Test fixture that starts the analytics once per test, while each StartAds call replaces the ad
// network and the ads service, so one test can go through several network settings.
class RewardedFlowTest : public AdsWorld {
 protected:
  RewardedFlowTest() {
    Omberlyn::Internal::NimbusInitializer::Reset();
    standIns_ = std::make_unique<stage::sdk::ScopedStandIns>(stage::sdk::StandInSettings{});
    auto analytics = std::make_unique<MultiAnalyticsManager>(AnalyticsKeys{"START0NLYKEY00000000", "attributionkey0000000"});
    // The service locator takes ownership below, so this raw pointer is kept for StartAds, which
    // needs the concrete type to reach Bridge().
    analytics_ = analytics.get();
    auto started = analytics->Initialize();
    ServiceLocator::Register<AnalyticsManager>(std::move(analytics));
    // The start finishes over several frames; the limit of 60 turns a start that hangs into a
    // failed expectation instead of an endless loop.
    for (int frame = 0; frame < 60 && !started.IsDone(); ++frame) Frames(1);
    EXPECT_TRUE(started.IsDone());
  }
  ~RewardedFlowTest() override {
    stage::sdk::AdNetworkSdk::Uninstall();
    standIns_.reset();
    Omberlyn::Internal::NimbusInitializer::Reset();
  }

  // A new ads service over a fresh network with these settings, its rewarded video loaded.
  void StartAds(stage::sdk::AdNetworkSettings settings) {
    // Overrides any seed the caller set, so fill and show outcomes repeat from run to run.
    settings.seed = 11;
    stage::sdk::AdNetworkSdk::Install(settings, {});
    auto ads = std::make_unique<MultiAdsManager>(analytics_->Bridge());
    (void)ads->Initialize();
    ServiceLocator::Register<AdsManager>(std::move(ads));
    Run(3.0);
    // Drops what the start and the loading recorded, so Sent() returns just the events of the show
    // that follows.
    stage::sdk::StandIns::TypedAnalytics().Sink().Clear();
  }

  // The typed vendor's ad events and conversions: the name, and the "ad_result" value if any.
  [[nodiscard]] static std::vector<std::string> Sent() {
    std::vector<std::string> lines;
    for (const auto& record : stage::sdk::StandIns::TypedAnalytics().Sink().Records()) {
      const std::string name = record.value("name", "");
      // rfind with position 0 is a prefix test: "conv_rewarded_completed" and
      // "conversion_watch_ad" both pass, while other events are skipped.
      if (name != "track_ad" && name.rfind("conv", 0) != 0) continue;
      std::string line = name;
      for (const auto& parameter : record["params"]) {
        // A "track_ad" record whose "ad_result" is "ad_start" becomes "track_ad ad_start"; a
        // conversion without that parameter stays a bare name.
        if (parameter.value("k", "") == "ad_result") line += " " + parameter.value("v", "");
      }
      lines.push_back(line);
    }
    return lines;
  }

  std::unique_ptr<stage::sdk::ScopedStandIns> standIns_;
  MultiAnalyticsManager* analytics_ = nullptr;
};

TEST_F(RewardedFlowTest, ACompletedVideoReportsInOrderAndRewardsOnce) {
  stage::sdk::AdNetworkSettings settings;
  settings.showMode = stage::sdk::AdShowMode::AutoComplete;
  StartAds(settings);

  AdsContoller::GetInstance().ShowRewardedAd(screenCanvas_, "display_level_completed", Note("no video"), Note("reward"),
                                             Note("close"), callerLife_.Watch());
  Run(3.0);
  // ElementsAre fixes both order and length, so a second reward or an extra "close" would fail
  // here.
  EXPECT_THAT(journal_, ElementsAre("pause music", "reward", "resume music"));
  // The first completed watch sends both the general conversion and the counted one, whose number
  // matches the WatchCount() of 1 below.
  EXPECT_THAT(Sent(), ElementsAre("track_ad ad_start", "conv_rewarded_completed", "track_ad completed",
                                  "track_ad ad_done", "conversion_watch_ad", "conversion_watch_ad_1_times"));
  EXPECT_EQ(AdsContoller::GetInstance().WatchCount(), 1);
}

TEST_F(RewardedFlowTest, EveryOtherOutcomeRunsItsOneCallback) {
  struct Row {
    stage::sdk::AdShowMode mode;
    double fillRate;
    std::vector<std::string> sent;
    const char* callback;
  };
  // In the last row a fill rate of 0 leaves no video to show, so the AutoComplete mode has no
  // effect and "no video" runs instead of "reward".
  const Row rows[] = {
      {stage::sdk::AdShowMode::AutoCancel, 1.0, {"track_ad ad_start", "track_ad canceled", "track_ad ad_cancel"}, "close"},
      {stage::sdk::AdShowMode::DisplayFail, 1.0, {"track_ad ad_start", "track_ad failed", "track_ad ad_error"}, "close"},
      {stage::sdk::AdShowMode::AutoComplete,
       0.0,
       {"track_ad ad_start", "track_ad not_loaded", "track_ad ad_not_loaded"},
       "no video"},
  };
  for (const Row& row : rows) {
    stage::sdk::AdNetworkSettings settings;
    settings.showMode = row.mode;
    settings.fillRate.fill(row.fillRate);
    StartAds(settings);
    // The journal belongs to the fixture and would otherwise still hold the previous row's three
    // entries.
    journal_.clear();

    AdsContoller::GetInstance().ShowRewardedAd(screenCanvas_, "display_menu", Note("no video"), Note("reward"),
                                               Note("close"), callerLife_.Watch());
    Run(3.0);
    // The music is paused and resumed even when no video appears, with the single callback in
    // between.
    EXPECT_THAT(journal_, ElementsAre("pause music", row.callback, "resume music")) << row.callback;
    EXPECT_THAT(Sent(), ElementsAreArray(row.sent)) << row.callback;
    // Past the library's lock on the next full-screen ad.
    Run(1.0);
  }
  // Checked after all three rows: a canceled, failed or missing video does not count as watched.
  EXPECT_EQ(AdsContoller::GetInstance().WatchCount(), 0);
}

}  // namespace
}  // namespace Varnhold::Manager::Testing
