/*
 * Drives a banner ad and a full-screen ad over fake bridges and checks what they pass on, answer
 * and log. Each ad owns its fake, while the test keeps a way in: a shared record of calls for the
 * banner, a raw pointer for the full-screen bridge. Through it the test both reads the calls and
 * plays the network's answers. Initialize has to come first, since before it the banner sends
 * nothing to its bridge and the full-screen ad refuses to load or show. The last test covers the
 * null ads, which need no network.
 */
#include <gtest/gtest.h>

#include "AdsTestSupport.h"
#include "Omberlyn/Ads/BaseBannerAd.h"
#include "Omberlyn/Ads/BaseFullScreenAd.h"
#include "Omberlyn/Ads/NullAdsBridge.h"
#include "Omberlyn/Runtime/Manager/ShellLogManager.h"
#include "game/Omberlyn/LibraryTestSupport.h"

namespace Omberlyn::test {
namespace {

using Internal::BaseBannerAd;
using Internal::BaseFullScreenAd;

class BaseBannerAdTest : public ::testing::Test {
 protected:
  // The function gives the screen height, 1920, which the banner needs to turn a y measured from
  // the bottom into one measured from the top.
  BaseBannerAdTest() : banner_(std::make_unique<FakeBannerBridge>(calls_), [] { return 1920.0F; }) {}

  // Plays a successful load. Call it after Initialize, which hands over the callback used here;
  // the flag is set first so that a handler asking whether the ad is loaded gets true.
  void Load() {
    calls_->loaded = true;
    calls_->callback(true, "");
  }

  // Declared before the banner because members are built in this order and the banner's fake
  // bridge takes a share of this record.
  std::shared_ptr<FakeBannerBridge::Calls> calls_ = std::make_shared<FakeBannerBridge::Calls>();
  BaseBannerAd banner_;
};

TEST_F(BaseBannerAdTest, VisibilityIsCounted) {
  struct Case {
    int start;
    std::vector<bool> writes;
    bool visible;
  };
  // A banner shows while its count is above zero. From 0, two shows and a hide leave 1, which is
  // visible; from -1, one show only gets back to 0, which is still hidden.
  const std::vector<Case> cases = {
      {0, {true, true, false}, true},
      {0, {true, true, false, false}, false},
      {-1, {true}, false},
      {-1, {true, true}, true},
  };
  for (const auto& c : cases) {
    BaseBannerAd banner(std::make_unique<FakeBannerBridge>(std::make_shared<FakeBannerBridge::Calls>()), nullptr);
    // A negative start is reached by hiding: -1 means one hide before the writes of the case.
    for (int step = 0; step > c.start; --step) banner.SetIsVisible(false);
    for (const bool write : c.writes) banner.SetIsVisible(write);
    EXPECT_EQ(banner.IsVisible(), c.visible) << "from " << c.start << " after " << c.writes.size() << " writes";
  }
}

TEST_F(BaseBannerAdTest, PixelPlacementConvertsToTheBridgesTopLeftCorner) {
  banner_.Initialize();
  Load();
  banner_.SetIsVisible(true);
  banner_.SetAnchor({0.5F, 0.0F});
  banner_.SetPosition({100.0F, 50.0F});
  ASSERT_FALSE(calls_->pixels.empty());
  // The banner is 320 by 50. Its x is 100 - 0.5 * 320 = -60; its y is 1920 - 50 = 1870 from the
  // top for the bottom edge, less the height of 50, so 1820.
  EXPECT_EQ(calls_->pixels.back(), (stage::Vector2{-60.0F, 1820.0F}));

  const auto placed = calls_->pixels.size();
  banner_.SetPosition({100.0F, 50.0F});
  EXPECT_EQ(calls_->pixels.size(), placed) << "the same position does not reach the bridge again";

  // Drops the Bottom placement that the load handler wrote, so that only the next call is
  // compared.
  calls_->relative.clear();
  banner_.SetRelativePosition(AdPosition::Top);
  EXPECT_EQ(calls_->relative, std::vector<AdPosition>{AdPosition::Top});
  banner_.SetIsVisible(true);
  EXPECT_EQ(calls_->relative.back(), AdPosition::Top) << "relative placement from then on";
  EXPECT_EQ(calls_->pixels.size(), placed);
}

TEST_F(BaseBannerAdTest, PlacementWaitsForTheLoadButVisibilityDoesNot) {
  banner_.Initialize();
  EXPECT_EQ(calls_->visible, std::vector<bool>{false});
  banner_.SetIsVisible(true);
  EXPECT_EQ(calls_->visible, (std::vector<bool>{false, true}));
  EXPECT_TRUE(calls_->relative.empty());

  int loads = 0;
  banner_.AddObserver({[&loads] { ++loads; }, nullptr});
  Load();
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(calls_->relative, std::vector<AdPosition>{AdPosition::Bottom}) << "the load handler places it";
  EXPECT_EQ(banner_.RelativePosition(), AdPosition::Bottom);

  std::string failure;
  banner_.AddObserver({nullptr, [&failure](const std::string& message) { failure = message; }});
  // The first observer has no failure handler and the second no load handler, so this also checks
  // that an absent handler is skipped.
  calls_->callback(false, "No fill");
  EXPECT_EQ(failure, "No fill");
}

TEST_F(BaseBannerAdTest, NothingReachesTheBridgeBeforeInitialize) {
  banner_.SetIsVisible(true);
  banner_.SetPosition({1.0F, 2.0F});
  EXPECT_TRUE(calls_->visible.empty());
  EXPECT_TRUE(calls_->pixels.empty());
  EXPECT_FALSE(banner_.Load().Result());
  banner_.Initialize();
  // The banner bridge has no load call to wait for, so once initialized Load answers true at once,
  // even though the fake still reports no banner loaded.
  EXPECT_TRUE(banner_.Load().Result());
}

class BaseFullScreenAdTest : public ::testing::Test {
 protected:
  BaseFullScreenAdTest() {
    locator_.Provide(logManager_);
    (void)logManager_->Initialize(2.0F);
    auto bridge = std::make_unique<FakeFullScreenBridge>();
    // The pointer is taken before ownership moves to the ad, and it is valid only as long as the
    // ad lives.
    bridge_ = bridge.get();
    ad_ = std::make_unique<BaseFullScreenAd>(locator_, std::move(bridge));
  }

  // Members are destroyed in reverse order, so the ad goes first, while the locator, the log
  // manager and the frame driver still exist.
  FrameDriver frames_;
  stage::ScopedLogCapture log_;
  ServiceLocator locator_;
  std::shared_ptr<ShellLogManager> logManager_ = std::make_shared<ShellLogManager>();
  FakeFullScreenBridge* bridge_ = nullptr;
  std::unique_ptr<BaseFullScreenAd> ad_;
};

TEST_F(BaseFullScreenAdTest, ShowAnswersNoAdsUntilInitialisedAndLoaded) {
  EXPECT_EQ(ad_->Show().Result(), (AdOutcome{AdResult::NotInitialized, "No ads"}));
  EXPECT_FALSE(ad_->Load().Result());
  ad_->Initialize();
  EXPECT_TRUE(bridge_->initialized);
  EXPECT_EQ(ad_->Show().Result(), (AdOutcome{AdResult::NotLoaded, "No ads"}));
  bridge_->loaded = true;
  // With the ad loaded, Show hands the question to the bridge, and its task ends with whatever
  // outcome the bridge gives.
  auto show = ad_->Show();
  bridge_->show.TrySetResult({AdResult::Canceled, "Canceled"});
  EXPECT_EQ(show.Result(), (AdOutcome{AdResult::Canceled, "Canceled"}));
  EXPECT_TRUE(log_.Sink().Contains("Show: result=NotInitialized message=No ads"));
  EXPECT_TRUE(log_.Sink().Contains("Show: result=NotLoaded message=No ads"));
  EXPECT_TRUE(log_.Sink().Contains("BaseFullScreenAd.cpp:"));
  EXPECT_TRUE(log_.Sink().Contains("Show: result=Canceled message=Canceled"));
}

TEST_F(BaseFullScreenAdTest, FailedLoadIsLoggedAndReportedToObservers) {
  std::vector<std::string> seen;
  ad_->AddObserver({[&seen] { seen.emplace_back("loaded"); },
                    [&seen](const std::string& message) { seen.push_back("failed:" + message); }});
  ad_->Initialize();
  auto failed = ad_->Load();
  bridge_->load.TrySetResult({false, "No fill"});
  EXPECT_FALSE(failed.Result());
  EXPECT_TRUE(log_.Sink().Contains("Load: message=No fill"));

  // A completion source takes one result only, so the second load needs a new one, put in place
  // before Load asks the bridge for its task.
  bridge_->load = stage::CompletionSource<Internal::AdLoadAnswer>();
  auto loaded = ad_->Load();
  bridge_->load.TrySetResult({true, ""});
  EXPECT_TRUE(loaded.Result());
  EXPECT_EQ(seen, (std::vector<std::string>{"failed:No fill", "loaded"}));
}

TEST(NullAdsTest, NullObjectsAnswerWithoutANetwork) {
  struct SilentListener final : Internal::IAdListener {
    void OnAdPaid(AdNetwork, const std::string&, double, const std::string&, AdFormat, const std::string&) override {}
  } listener;
  FrameDriver frames;
  Internal::NullAdsBridge bridge;
  EXPECT_TRUE(bridge.Initialize(listener).Result());

  auto banner = bridge.CreateBannerAd();
  EXPECT_EQ(banner->RelativePosition(), AdPosition::Top);
  banner->SetIsVisible(true);
  banner->SetPosition({3.0F, 4.0F});
  EXPECT_TRUE(banner->IsVisible()) << "a plain value, not a count";
  EXPECT_EQ(banner->Position(), (stage::Vector2{3.0F, 4.0F}));
  EXPECT_EQ(banner->Size(), (stage::Vector2{}));
  EXPECT_FALSE(banner->IsLoaded());
  EXPECT_FALSE(banner->Load().Result());

  auto rewarded = bridge.CreateRewardedAd();
  rewarded->Initialize();
  EXPECT_FALSE(rewarded->Load().Result());
  EXPECT_EQ(rewarded->Show().Result(), (AdOutcome{AdResult::NotConfigured, "No ads"}));
}

}  // namespace
}  // namespace Omberlyn::test
