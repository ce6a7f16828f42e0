/*
 * Drives the Adwave bridges against a scripted network and a frame clock. The full-screen tests
 * start a load or show, raise network events by hand, advance the frames and read the task's
 * result. The limits they pin are 30 s for a load, 10 s for a show to be displayed and 180 s for
 * it to be hidden, plus 0.5 s in which a rewarded show waits for a late reward. The banner and
 * rect tests let the network fill loads after 100 ms and look at the calls and views it kept.
 */
#include <gtest/gtest.h>

#include <optional>

#include "Omberlyn/Ads/Adwave/AdwaveBannerAdBridge.h"
#include "Omberlyn/Ads/Adwave/AdwaveInterstitialAdBridge.h"
#include "Omberlyn/Ads/Adwave/AdwaveRectAdBridge.h"
#include "Omberlyn/Ads/Adwave/AdwaveRewardedAdBridge.h"
#include "game/Omberlyn/LibraryTestSupport.h"

namespace Omberlyn::test {
namespace {

using Internal::AdwaveFullScreenAdBridge;
using stage::sdk::AdNetworkAdInfo;
using stage::sdk::AdNetworkError;
using stage::sdk::AdNetworkFormat;
using stage::sdk::AdNetworkSdk;
using stage::sdk::AdNetworkSettings;

// A network that fills the first load of each full-screen format at once and then stays silent on
// shows and loads, so each test raises the events itself.
AdNetworkSettings SilentNetwork() {
  AdNetworkSettings settings;
  settings.showMode = stage::sdk::AdShowMode::NoAnswer;
  settings.loadDelayMinMs = settings.loadDelayMaxMs = 0;
  for (const auto format : {AdNetworkFormat::Rewarded, AdNetworkFormat::Interstitial}) {
    auto& script = settings.loadScript[stage::sdk::IndexOf(format)];
    // The first load takes the Fill and the next seven find NoAnswer. The fixture's constructor
    // spends the Fill, so a Load() inside a test stays open until the test raises an event or the
    // time-out passes.
    script.assign(8, stage::sdk::AdLoadOutcome::NoAnswer);
    script.front() = stage::sdk::AdLoadOutcome::Fill;
  }
  return settings;
}

AdNetworkSettings SlowViews() {
  AdNetworkSettings settings;
  settings.loadDelayMinMs = settings.loadDelayMaxMs = 100;
  return settings;
}

class AdwaveBridgesTest : public ::testing::Test {
 protected:
  // Both formats hold a ready ad, so shows reach the (silent) network.
  AdwaveBridgesTest() {
    rewarded_.Initialize();
    interstitial_.Initialize();
    // Goes to the network directly, not through the bridges' Load(), so no load task is open in
    // them when a test starts.
    sdk_->Load(AdNetworkFormat::Rewarded, "unit");
    sdk_->Load(AdNetworkFormat::Interstitial, "unit");
  }

  // Raises one event on the format's channels, for the unit id both bridges were built with. The
  // message travels only with load_failed and display_failed. A name outside the six below raises
  // nothing, so a misspelt step looks like a silent network.
  void Raise(AdNetworkFormat format, const std::string& event, const std::string& message = "") {
    auto& events = sdk_->Events(format);
    const AdNetworkAdInfo info{"unit", "N", 0.01};
    if (event == "loaded") events.loaded.Raise("unit", info);
    if (event == "load_failed") events.loadFailed.Raise("unit", AdNetworkError{message});
    if (event == "displayed") events.displayed.Raise("unit", info);
    if (event == "display_failed") events.displayFailed.Raise("unit", AdNetworkError{message});
    if (event == "reward") events.reward.Raise("unit", info);
    if (event == "hidden") events.hidden.Raise("unit", info);
  }

  FrameDriver frames_;
  std::shared_ptr<AdNetworkSdk> sdk_ = std::make_shared<AdNetworkSdk>(SilentNetwork(), std::filesystem::path());
  Internal::AdwaveRewardedAdBridge rewarded_{sdk_, "unit"};
  Internal::AdwaveInterstitialAdBridge interstitial_{sdk_, "unit"};
};

TEST_F(AdwaveBridgesTest, EventSequencesGiveTheirOutcomes) {
  struct Step {
    double afterSeconds;
    std::string event;
    std::string message;
  };
  struct Case {
    std::string name;
    bool rewardedKind;
    std::vector<Step> steps;
    AdOutcome outcome;
    // Measured from Show(), while the steps count from the one before. A rewarded show ends 0.5 s
    // after hidden even if the reward came first: hidden at 0 + 1 + 1 = 2 s gives 2.5 s. With
    // hidden at 1 s, a reward at 1.2 s still counts and one at 1.6 s is too late. An interstitial
    // has no reward to wait for and ends on hidden itself.
    double answeredAtSeconds;
  };
  const std::vector<Case> cases = {
      {"reward before hidden", true, {{0, "displayed", ""}, {1, "reward", ""}, {1, "hidden", ""}}, {AdResult::Completed, ""}, 2.5},
      {"reward 200 ms after hidden", true, {{0, "displayed", ""}, {1, "hidden", ""}, {0.2, "reward", ""}}, {AdResult::Completed, ""}, 1.5},
      {"no reward", true, {{0, "displayed", ""}, {1, "hidden", ""}}, {AdResult::Canceled, "Canceled"}, 1.5},
      {"reward 600 ms after hidden", true, {{0, "displayed", ""}, {1, "hidden", ""}, {0.6, "reward", ""}}, {AdResult::Canceled, "Canceled"}, 1.5},
      {"interstitial hidden", false, {{0, "displayed", ""}, {1, "hidden", ""}}, {AdResult::Completed, ""}, 1.0},
      {"display failed", true, {{0.3, "display_failed", "m"}}, {AdResult::Failed, "m"}, 0.3},
      {"display failed, then hidden", false, {{0.3, "display_failed", "m"}, {0.1, "hidden", ""}}, {AdResult::Failed, "m"}, 0.3},
  };
  for (const auto& c : cases) {
    AdwaveFullScreenAdBridge& bridge = c.rewardedKind ? static_cast<AdwaveFullScreenAdBridge&>(rewarded_) : interstitial_;
    const AdNetworkFormat format = c.rewardedKind ? AdNetworkFormat::Rewarded : AdNetworkFormat::Interstitial;
    const double start = frames_.NowSeconds();
    std::optional<double> answeredAt;
    auto show = bridge.Show();
    // The time is taken inside the completion callback, since the clock has moved past the answer
    // once the steps are through.
    show.OnCompleted([&] { answeredAt = frames_.NowSeconds() - start; });
    for (const auto& step : c.steps) {
      frames_.Advance(step.afterSeconds);
      Raise(format, step.event, step.message);
    }
    // Outlasts the 0.5 s reward wait after the last step, and gives events that follow the answer,
    // such as hidden 0.1 s after a failed display, time to do harm.
    frames_.Advance(1.0);
    ASSERT_TRUE(show.IsDone()) << c.name;
    EXPECT_EQ(show.Result(), c.outcome) << c.name;
    ASSERT_TRUE(answeredAt.has_value());
    EXPECT_NEAR(*answeredAt, c.answeredAtSeconds, 0.05) << c.name;
  }
}

TEST_F(AdwaveBridgesTest, AStaleRewardNeverCountsForTheNextShow) {
  auto first = rewarded_.Show();
  Raise(AdNetworkFormat::Rewarded, "displayed");
  Raise(AdNetworkFormat::Rewarded, "reward");
  Raise(AdNetworkFormat::Rewarded, "hidden");
  frames_.Advance(0.6);
  ASSERT_EQ(first.Result().first, AdResult::Completed);

  // With no displayed event to mark the new show, the old reward has to be gone by the time Show()
  // returns. If it leaked, the hidden event below would end this show as Completed.
  auto second = rewarded_.Show();
  Raise(AdNetworkFormat::Rewarded, "hidden");  // this network never says "displayed"
  frames_.Advance(0.6);
  EXPECT_EQ(second.Result(), (AdOutcome{AdResult::Canceled, "Canceled"}));
}

TEST_F(AdwaveBridgesTest, LoadAnswersOnceAndStrayEventsChangeNothing) {
  auto failed = rewarded_.Load();
  Raise(AdNetworkFormat::Rewarded, "load_failed", "m");
  EXPECT_EQ(failed.Result(), (Internal::AdLoadAnswer{false, "m"}));
  Raise(AdNetworkFormat::Rewarded, "loaded");
  EXPECT_EQ(failed.Result(), (Internal::AdLoadAnswer{false, "m"}));
  // Events of no show: the next show waits for its own and ends as they say.
  Raise(AdNetworkFormat::Rewarded, "hidden");
  Raise(AdNetworkFormat::Rewarded, "display_failed", "x");
  frames_.Advance(1.0);
  auto show = rewarded_.Show();
  frames_.Advance(1.0);
  // One second is well under the 10 s display limit, so an open show means the earlier hidden and
  // display_failed were not held over for it.
  EXPECT_FALSE(show.IsDone());
  Raise(AdNetworkFormat::Rewarded, "displayed");
  Raise(AdNetworkFormat::Rewarded, "reward");
  Raise(AdNetworkFormat::Rewarded, "hidden");
  frames_.Advance(1.0);
  ASSERT_TRUE(show.IsDone());
  EXPECT_EQ(show.Result(), (AdOutcome{AdResult::Completed, ""}));
}

TEST_F(AdwaveBridgesTest, ALoadWithoutAnswerTimesOutAndTheLateEventIsIgnored) {
  auto load = rewarded_.Load();
  frames_.Advance(29.9);
  EXPECT_FALSE(load.IsDone());
  frames_.Advance(0.1);
  EXPECT_EQ(load.Result(), (Internal::AdLoadAnswer{false, "Timeout"}));

  frames_.Advance(0.1);
  Raise(AdNetworkFormat::Rewarded, "loaded");
  EXPECT_EQ(load.Result(), (Internal::AdLoadAnswer{false, "Timeout"}));
  auto next = rewarded_.Load();
  Raise(AdNetworkFormat::Rewarded, "loaded");
  EXPECT_EQ(next.Result(), (Internal::AdLoadAnswer{true, ""}));
}

TEST_F(AdwaveBridgesTest, AnEventJustBeforeTheTimeOutWins) {
  auto load = rewarded_.Load();
  frames_.Advance(29.9);
  Raise(AdNetworkFormat::Rewarded, "loaded");
  // Moves the clock to 30.9 s, past the load's limit, to show that the time-out leaves the answer
  // of 29.9 s alone.
  frames_.Advance(1.0);
  EXPECT_EQ(load.Result(), (Internal::AdLoadAnswer{true, ""}));

  auto show = interstitial_.Show();
  frames_.Advance(9.9);
  Raise(AdNetworkFormat::Interstitial, "displayed");
  frames_.Advance(1.0);
  EXPECT_FALSE(show.IsDone()) << "displayed in time: the display time-out is off";
  Raise(AdNetworkFormat::Interstitial, "hidden");
  EXPECT_EQ(show.Result(), (AdOutcome{AdResult::Completed, ""}));
}

TEST(AdwaveLoadRaceTest, ALoadedEventAtTheInstantOfTheTimeOutLosesButTheAdStaysReady) {
  FrameDriver frames;
  AdNetworkSettings settings;
  // Makes the network's fill and the bridge's time-out fall due at the same instant, 30 s after
  // Load().
  settings.loadDelayMinMs = settings.loadDelayMaxMs = AdwaveFullScreenAdBridge::kLoadTimeOutMs;
  auto sdk = std::make_shared<AdNetworkSdk>(settings, std::filesystem::path());
  Internal::AdwaveRewardedAdBridge bridge(sdk, "unit");
  bridge.Initialize();
  auto load = bridge.Load();
  frames.Advance(30.0);
  EXPECT_EQ(load.Result(), (Internal::AdLoadAnswer{false, "Timeout"})) << "the first outcome stands";
  // The task's answer and the readiness of the ad are separate: a caller who was told Timeout can
  // still find an ad to show.
  EXPECT_TRUE(bridge.IsLoaded()) << "the network kept the ad it loaded";
}

TEST_F(AdwaveBridgesTest, ShowsThatNeverDisplayOrNeverHideEndByTimeOut) {
  auto neverDisplayed = rewarded_.Show();
  frames_.Advance(10.0);
  EXPECT_EQ(neverDisplayed.Result(), (AdOutcome{AdResult::Failed, "Timeout"}));
  Raise(AdNetworkFormat::Rewarded, "displayed");
  Raise(AdNetworkFormat::Rewarded, "hidden");
  frames_.Advance(1.0);
  EXPECT_EQ(neverDisplayed.Result(), (AdOutcome{AdResult::Failed, "Timeout"})) << "late events change nothing";

  auto neverHidden = rewarded_.Show();
  Raise(AdNetworkFormat::Rewarded, "displayed");
  // This reward does not make the show Completed. When hidden never comes, the 180 s limit takes
  // its place and starts the 0.5 s wait, and the show ends as Canceled at 180.5 s.
  Raise(AdNetworkFormat::Rewarded, "reward");
  frames_.Advance(180.0);
  EXPECT_FALSE(neverHidden.IsDone()) << "the reward grace still runs";
  frames_.Advance(0.5);
  EXPECT_EQ(neverHidden.Result(), (AdOutcome{AdResult::Canceled, "Canceled"})) << "hidden without reward";
}

TEST_F(AdwaveBridgesTest, DisposedBridgesIgnoreTheNetwork) {
  auto load = interstitial_.Load();
  interstitial_.Dispose();
  Raise(AdNetworkFormat::Interstitial, "loaded");
  // Dispose cuts the bridge off from network events but does not settle the open load, which still
  // ends by its own 30 s limit, so a waiting caller gets an answer.
  EXPECT_FALSE(load.IsDone());
  frames_.Advance(30.0);
  EXPECT_EQ(load.Result(), (Internal::AdLoadAnswer{false, "Timeout"}));
}

class AdwaveViewBridgesTest : public ::testing::Test {
 protected:
  // Turns the network's records into short texts and skips those without a call: a width of 320
  // gives view_set_width=320. The records pile up, so each reading holds the calls of the whole
  // test so far.
  [[nodiscard]] std::vector<std::string> Calls() const {
    std::vector<std::string> calls;
    for (const auto& record : sdk_->Record().Records()) {
      if (!record.contains("call")) continue;
      std::string call = record["call"].get<std::string>();
      if (record.contains("value")) call += "=" + record["value"].get<std::string>();
      if (record.contains("width")) call += "=" + std::to_string(record["width"].get<int>());
      calls.push_back(call);
    }
    return calls;
  }

  FrameDriver frames_;
  std::shared_ptr<AdNetworkSdk> sdk_ = std::make_shared<AdNetworkSdk>(SlowViews(), std::filesystem::path());
};

TEST_F(AdwaveViewBridgesTest, AdaptiveAndFixedBannersAreSetUpAsAsked) {
  Internal::AdwaveBannerAdBridge fixed(sdk_, "banner", false);
  fixed.Initialize(nullptr);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"view_create", "view_set_param=false", "view_set_width=320"}));

  Internal::AdwaveBannerAdBridge adaptive(sdk_, "adaptive", true);
  adaptive.Initialize(nullptr);
  EXPECT_EQ(Calls().back(), "view_set_param=true");
  EXPECT_EQ(Calls().size(), 5U) << "no width for an adaptive banner";
}

TEST_F(AdwaveViewBridgesTest, LoadsReportPixelSizesAndPositionsReachTheNetwork) {
  Internal::AdwaveRectAdBridge rect(sdk_, "rect");
  std::vector<std::pair<bool, std::string>> loads;
  rect.Initialize([&loads](bool loaded, const std::string& message) { loads.emplace_back(loaded, message); });
  EXPECT_FALSE(rect.IsLoaded());
  // No Load() is needed: Initialize starts the view's load, and 0.1 s later the callback has run
  // once.
  frames_.Advance(0.1);
  ASSERT_EQ(loads.size(), 1U);
  EXPECT_TRUE(rect.IsLoaded());
  EXPECT_EQ(rect.Size(), (stage::Vector2{300.0F, 250.0F}));
  rect.SetVisible(true);
  rect.SetPosition(AdPosition::Top);
  EXPECT_EQ(sdk_->Views().at(0).y, 0.0F);
  rect.SetPosition(stage::Vector2{10.0F, 20.0F});
  EXPECT_EQ(sdk_->Views().at(0).x, 10.0F);
  EXPECT_THROW(rect.SetPosition(static_cast<AdPosition>(7)), std::out_of_range);
  rect.SetVisible(false);
  EXPECT_FALSE(sdk_->Views().at(0).visible);
  rect.Dispose();
  // Hiding kept the view in the network's list, where it could still be read; Dispose takes it
  // out.
  EXPECT_TRUE(sdk_->Views().empty());
}

}  // namespace
}  // namespace Omberlyn::test
