/*
 * Runs the ads manager against a local ad network on driven time, from building and starting it to
 * loads, shows, revenue and banner placement. A test makes a network, gives it to a builder,
 * builds and initializes a manager, then advances the frames; starts, loads, shows and refreshes
 * finish only as that time passes. Results are read from the returned tasks, the network's views
 * and records, the recording analytics and the captured log. The advance lengths matter, as each
 * must cover the delays of the step it waits for.
 */
#include "Omberlyn/Ads/Adwave/AdwaveAdsManager.h"

#include <gtest/gtest.h>

#include "AdsTestSupport.h"
#include "Omberlyn/Ads/AdsManagerExtension.h"
#include "Omberlyn/Runtime/Manager/NullAudioManager.h"
#include "game/Omberlyn/LibraryTestSupport.h"

namespace Omberlyn::test {
namespace {

using stage::sdk::AdNetworkSdk;
using stage::sdk::AdNetworkSettings;
using stage::sdk::AdShowMode;

class AdwaveAdsManagerTest : public ::testing::Test {
 protected:
  [[nodiscard]] std::shared_ptr<AdNetworkSdk> Network(AdNetworkSettings settings) const {
    settings.seed = 11;
    // Equal bounds make a load take exactly 1000 ms, so tests can stop just before or after it;
    // the fixed seed keeps runs repeatable.
    settings.loadDelayMinMs = settings.loadDelayMaxMs = 1000;
    return std::make_shared<AdNetworkSdk>(std::move(settings), std::filesystem::path());
  }

  // Sets up banner, interstitial and rewarded units, with all managers built from it reporting to
  // the same analytics.
  [[nodiscard]] AdwaveAdsManager::Builder GameBuilder(std::shared_ptr<AdNetworkSdk> network) const {
    AdwaveAdsManager::Builder builder;
    builder.SetSdkKey("0123456789abcdefKEY")
        .SetBannerAdId("banner-unit")
        .SetInterstitialAdId("interstitial-unit")
        .SetRewardedAdId("rewarded-unit")
        .SetUseAdaptiveBannerAd(true)
        .SetAnalyticsManager(analytics_)
        .SetNetwork(std::move(network));
    return builder;
  }

  FrameDriver frames_;
  stage::ScopedLogCapture log_;
  std::shared_ptr<RecordingAnalytics> analytics_ = std::make_shared<RecordingAnalytics>();
};

TEST_F(AdwaveAdsManagerTest, OnlyAKeyGivesNullAdsAndStillStartsTheNetwork) {
  auto network = Network({});
  AdwaveAdsManager::Builder builder;
  builder.SetSdkKey("a-long-secret-sdk-key").SetNetwork(network);
  auto manager = builder.Build();
  // Empty until the callback runs, which tells a start that never answered from one that answered
  // false.
  std::optional<bool> started;
  (void)manager->Initialize(2.0F, [&started](bool answer) { started = answer; });
  frames_.Advance(0.3);
  EXPECT_EQ(started, true);
  EXPECT_EQ(manager->ShowFullScreenAd(AdFormat::Rewarded).Result(), (AdOutcome{AdResult::NotConfigured, "No ads"}));
  EXPECT_FALSE(manager->IsBannerAdLoaded());
  // Without a banner id the manager uses a null banner, so no view is created on the network.
  EXPECT_TRUE(network->Views().empty());

  // The network keeps a record of what it was asked, and the full key must not appear in it; only
  // a masked form with the last four characters may be shown.
  for (const auto& record : network->Record().Records()) {
    EXPECT_EQ(stage::DumpCompact(record).find("a-long-secret-sdk-key"), std::string::npos);
  }
  EXPECT_EQ(network->MaskedKey(), "****-key");
}

TEST_F(AdwaveAdsManagerTest, ARewardedVideoRunsThroughTheWholeStack) {
  AdNetworkSettings settings;
  settings.showMode = AdShowMode::AutoComplete;
  auto network = Network(settings);
  auto manager = GameBuilder(network).Build();
  (void)manager->Initialize(2.0F, nullptr);
  frames_.Advance(0.3);
  // By 0.3 s the network has started, but a load takes 1 s more, so nothing can be ready yet.
  EXPECT_FALSE(manager->IsAdLoaded(AdFormat::Rewarded));
  frames_.Advance(1.0);
  ASSERT_TRUE(manager->IsAdLoaded(AdFormat::Rewarded)) << "loaded by the automatic loader";

  auto show = AdsManagerExtension::ShowRewardedAd(*manager);
  frames_.Advance(2.0);
  ASSERT_TRUE(show.IsDone());
  EXPECT_EQ(show.Result(), (AdOutcome{AdResult::Completed, ""}));
  // The conversion event comes before the revenue event, and the comparison also proves that the
  // hidden banner and the unused interstitial logged nothing.
  ASSERT_EQ(analytics_->Names(), (std::vector<std::string>{"conv_rewarded_completed", "track_ad"}));
  ASSERT_EQ(analytics_->revenues.size(), 1U);
  const auto& revenue = analytics_->revenues[0];
  EXPECT_EQ(revenue.mediationNetwork, AdNetwork::Adwave);
  // This test sets only the show mode, so the network name and the price of 0.0125 are the local
  // network's defaults.
  EXPECT_EQ(revenue.monetizationNetwork, "LocalTestNetwork");
  EXPECT_DOUBLE_EQ(revenue.revenue, 0.0125);
  EXPECT_EQ(revenue.currencyCode, "USD");
  EXPECT_EQ(revenue.format, AdFormat::Rewarded);
  EXPECT_EQ(revenue.adUnit, "rewarded-unit");

  frames_.Advance(1.0);
  EXPECT_TRUE(manager->IsAdLoaded(AdFormat::Rewarded)) << "reloaded after the show";
}

TEST_F(AdwaveAdsManagerTest, HeadlessModesGiveTheirOutcomes) {
  struct Case {
    AdShowMode mode;
    AdOutcome outcome;
  };
  for (const auto& c : std::vector<Case>{{AdShowMode::AutoCancel, {AdResult::Canceled, "Canceled"}},
                                         {AdShowMode::DisplayFail, {AdResult::Failed, "Display failed"}},
                                         {AdShowMode::NoAnswer, {AdResult::Failed, "Timeout"}}}) {
    AdNetworkSettings settings;
    settings.showMode = c.mode;
    auto manager = GameBuilder(Network(settings)).Build();
    (void)manager->Initialize(2.0F, nullptr);
    // Covers the start and the 1 s load, so the show below finds an ad ready.
    frames_.Advance(1.5);
    auto show = AdsManagerExtension::ShowRewardedAd(*manager);
    // Has to outlast the manager's own time limit, which is what ends the NoAnswer case; the other
    // two modes would end sooner.
    frames_.Advance(11.0);
    ASSERT_TRUE(show.IsDone()) << stage::sdk::AdShowModeName(c.mode);
    EXPECT_EQ(show.Result(), c.outcome) << stage::sdk::AdShowModeName(c.mode);
  }
}

TEST_F(AdwaveAdsManagerTest, RevenueWithoutAnAnalyticsManagerReachesTheEngineLog) {
  AdNetworkSettings settings;
  settings.networkName = "N";
  // Prices are stored per format, so the index has to come from the format itself; only rewarded
  // ads are priced here.
  settings.revenue[stage::sdk::IndexOf(stage::sdk::AdNetworkFormat::Rewarded)] = 0.0125;
  auto network = Network(settings);
  AdwaveAdsManager::Builder builder;
  // No analytics manager is given, so the revenue has to show up as a log line instead.
  builder.SetSdkKey("key").SetRewardedAdId("u").SetNetwork(network);
  auto manager = builder.Build();
  (void)manager->Initialize(2.0F, nullptr);
  frames_.Advance(1.5);
  auto show = AdsManagerExtension::ShowRewardedAd(*manager);
  frames_.Advance(2.0);
  EXPECT_TRUE(log_.Sink().Contains("[network=N] revenue=0.0125 format=Rewarded"));
}

TEST_F(AdwaveAdsManagerTest, TwoBuildsAreIndependent) {
  auto network = Network({});
  // Building leaves the builder unchanged, so it can be const and used twice; both managers share
  // one network and one analytics recorder.
  const auto builder = GameBuilder(network);
  auto first = builder.Build();
  auto second = builder.Build();
  (void)first->Initialize(2.0F, nullptr);
  (void)second->Initialize(2.0F, nullptr);
  frames_.Advance(1.5);
  auto show = AdsManagerExtension::ShowRewardedAd(*first);
  EXPECT_FALSE(show.IsDone());
  EXPECT_EQ(AdsManagerExtension::ShowRewardedAd(*second).IsDone(), false) << "each has its own lock";
  // Destroyed while its own show is still running, which must not disturb the first manager's show
  // on the shared network.
  second.reset();
  frames_.Advance(2.0);
  EXPECT_TRUE(show.IsDone()) << "the first goes on when the second has gone";
}

TEST_F(AdwaveAdsManagerTest, BannerIsCreatedHiddenCountedAndPlaced) {
  auto network = Network({});
  int bannerLoads = 0;
  auto builder = GameBuilder(network);
  builder.SetBannerAdLoadedCallback([&bannerLoads] { ++bannerLoads; });
  auto manager = builder.Build();
  (void)manager->Initialize(2.0F, nullptr);
  frames_.Advance(1.5);
  EXPECT_EQ(bannerLoads, 1);
  EXPECT_TRUE(manager->IsBannerAdLoaded());
  EXPECT_EQ(manager->BannerAdSize(), (stage::Vector2{1080.0F, 50.0F})) << "adaptive: the screen width";
  ASSERT_EQ(network->Views().size(), 1U);
  EXPECT_FALSE(network->Views()[0].visible);

  // The count goes from 0 to -1, back to 0, and reaches 1 only with the third call, which is when
  // the view appears.
  manager->SetIsBannerAdVisible(false);
  manager->SetIsBannerAdVisible(true);
  EXPECT_FALSE(network->Views()[0].visible) << "counted: -1 then 0";
  manager->SetIsBannerAdVisible(true);
  EXPECT_TRUE(network->Views()[0].visible);
  manager->SetBannerAdAnchor({0.5F, 1.0F});
  manager->SetBannerAdPosition({540.0F, 1920.0F});
  // The banner is 1080 wide, so x = 540 - 0.5 * 1080 = 0. Anchored by its top edge at 1920 from
  // the bottom of a 1920 high screen, its y from the top is 0.
  EXPECT_EQ(network->Views()[0].x, 0.0F);
  EXPECT_EQ(network->Views()[0].y, 0.0F);

  frames_.Advance(30.0);
  EXPECT_EQ(bannerLoads, 2) << "refreshed";
  // Two loads but one payment: the first load came while the banner was hidden and paid nothing.
  EXPECT_EQ(analytics_->revenues.size(), 1U) << "a visible banner pays at each refresh";
}

}  // namespace
}  // namespace Omberlyn::test
