/*
 * Runs a simulated ad network against a virtual clock and checks the events it raises, their order
 * and their timing. Calls such as Load, Show and ViewCreate queue work on the main task scheduler;
 * Advance moves the clock frame by frame and runs what has come due. Watch records the events by
 * name in one list that tests compare with the expected sequence. The last two tests cover how
 * settings are read from JSON and from the environment.
 */
#include "stage/sdk/AdNetworkSdk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "stage/base/Clock.h"
#include "stage/base/TempDirectory.h"
#include "stage/task/TaskScheduler.h"

namespace stage::sdk {
namespace {

// Waits are cut into steps of this length, so an answer is seen at the first frame on or after its
// due time.
constexpr double kFrameSeconds = 0.05;

// The scheduler is shared by the whole process. Resetting it on both sides keeps work left over
// from one test from running in the next, after its SDK is gone.
class AdNetworkSdkTest : public ::testing::Test {
 protected:
  AdNetworkSdkTest() { TaskScheduler::Main().Reset(); }
  ~AdNetworkSdkTest() override { TaskScheduler::Main().Reset(); }

  void Advance(double seconds) {
    // Adding 0.05 repeatedly can end a hair below the target, and the small margin stops that from
    // causing an extra frame. Advance(0.1) thus runs exactly two frames.
    for (double passed = 0.0; passed + 1e-9 < seconds; passed += kFrameSeconds) {
      clock_.Clock().Advance(kFrameSeconds);
      auto& scheduler = TaskScheduler::Main();
      // The scheduler learns the new time before it runs, or tasks due in this frame would wait
      // for the next.
      scheduler.SetTimes(clock_.Clock().NowSeconds(), clock_.Clock().NowSeconds());
      scheduler.RunDue();
    }
  }

  [[nodiscard]] double Now() { return clock_.Clock().NowSeconds(); }

  // "event@seconds" for each event of format, in the order raised.
  void Watch(AdNetworkSdk& sdk, AdNetworkFormat format) {
    // Ordinary events add their bare name, failures add the name, a colon and the error message.
    // All go into the one list, so order across event kinds is kept.
    auto& events = sdk.Events(format);
    const auto note = [this](const char* name) {
      return [this, name](const std::string&, const AdNetworkAdInfo&) { seen_.push_back(name); };
    };
    const auto noteError = [this](const char* name) {
      return [this, name](const std::string&, const AdNetworkError& error) {
        seen_.push_back(std::string(name) + ":" + error.message);
      };
    };
    connections_.emplace_back(events.loaded.Connect(note("loaded")));
    connections_.emplace_back(events.loadFailed.Connect(noteError("load_failed")));
    connections_.emplace_back(events.displayed.Connect(note("displayed")));
    connections_.emplace_back(events.displayFailed.Connect(noteError("display_failed")));
    connections_.emplace_back(events.reward.Connect(note("reward")));
    connections_.emplace_back(events.hidden.Connect(note("hidden")));
    connections_.emplace_back(events.revenuePaid.Connect(note("revenue")));
  }

  // Equal bounds leave the seed no room, so a load answers after exactly 100 ms, or two frames.
  [[nodiscard]] static AdNetworkSettings Quick() {
    AdNetworkSettings settings;
    settings.loadDelayMinMs = settings.loadDelayMaxMs = 100;
    settings.seed = 3;
    return settings;
  }

  ScopedVirtualClock clock_;
  std::vector<std::string> seen_;
  // Declared after seen_ and so destroyed before it, which ends the subscriptions while the list
  // they write to still exists.
  std::vector<ScopedConnection> connections_;
};

TEST_F(AdNetworkSdkTest, StartsAfterItsDelayWithTheConfiguredAnswer) {
  for (const bool success : {true, false}) {
    AdNetworkSettings settings;
    settings.initSuccess = success;
    AdNetworkSdk sdk(settings, {});
    std::optional<bool> report;
    auto connection = sdk.Started().Connect([&report](const AdNetworkStartReport& given) { report = given.success; });
    sdk.SetKey("abcdefghijklmnop");
    sdk.Start();
    Advance(0.25);
    // The default start delay must lie above 0.25 s and within 0.30 s, so nothing has been
    // reported yet.
    EXPECT_FALSE(report.has_value());
    Advance(0.05);
    EXPECT_EQ(report, success);
    // Only the last four characters of the key stay readable, in the getter and in the written
    // record alike.
    EXPECT_EQ(sdk.MaskedKey(), "****mnop");
    EXPECT_EQ(sdk.Record().Records().front()["key"], "****mnop");
  }
}

TEST_F(AdNetworkSdkTest, RewardedShowRaisesTheWholeSequenceInOrder) {
  AdNetworkSdk sdk(Quick(), {});
  Watch(sdk, AdNetworkFormat::Rewarded);
  sdk.Load(AdNetworkFormat::Rewarded, "u");
  Advance(0.1);
  EXPECT_TRUE(sdk.IsReady(AdNetworkFormat::Rewarded, "u"));
  EXPECT_FALSE(sdk.IsReady(AdNetworkFormat::Rewarded, "other"));
  sdk.Show(AdNetworkFormat::Rewarded, "u");
  Advance(1.0);
  // In the normal case the reward comes before hidden, so a game can still count on it while the
  // ad closes.
  EXPECT_EQ(seen_, (std::vector<std::string>{"loaded", "displayed", "revenue", "reward", "hidden"}));
  EXPECT_FALSE(sdk.IsReady(AdNetworkFormat::Rewarded, "u")) << "shown ads are used up";

  seen_.clear();
  // The first show used up the ad and nothing was loaded since, so this one fails with an event
  // instead of staying silent.
  sdk.Show(AdNetworkFormat::Rewarded, "u");
  Advance(0.1);
  EXPECT_EQ(seen_, std::vector<std::string>{"display_failed:Ad not ready"});
}

TEST_F(AdNetworkSdkTest, ShowModesAndALateReward) {
  struct Case {
    std::function<void(AdNetworkSettings&)> configure;
    std::vector<std::string> events;
  };
  // NoAnswer raises nothing at all and NoHidden never reports the close, so callers cannot wait
  // for these events without a limit. A reward delay after hidden swaps the usual order. In the
  // last case the script's entry decides the show, although showMode keeps its default.
  const std::vector<Case> cases = {
      {[](AdNetworkSettings& s) { s.showMode = AdShowMode::AutoCancel; }, {"displayed", "revenue", "hidden"}},
      {[](AdNetworkSettings& s) { s.showMode = AdShowMode::DisplayFail; }, {"display_failed:Display failed"}},
      {[](AdNetworkSettings& s) { s.showMode = AdShowMode::NoAnswer; }, {}},
      {[](AdNetworkSettings& s) { s.showMode = AdShowMode::NoHidden; }, {"displayed", "revenue"}},
      {[](AdNetworkSettings& s) { s.rewardDelayAfterHiddenMs = 300; }, {"displayed", "revenue", "hidden", "reward"}},
      {[](AdNetworkSettings& s) { s.showScript = {AdShowMode::AutoCancel}; }, {"displayed", "revenue", "hidden"}},
  };
  for (const auto& c : cases) {
    AdNetworkSettings settings = Quick();
    c.configure(settings);
    AdNetworkSdk sdk(settings, {});
    sdk.Load(AdNetworkFormat::Rewarded, "u");
    Advance(0.1);
    Watch(sdk, AdNetworkFormat::Rewarded);
    // The list is shared by all cases, so the events of the case before must go.
    seen_.clear();
    sdk.Show(AdNetworkFormat::Rewarded, "u");
    // Two seconds are long enough for the late reward, which comes 300 ms after hidden.
    Advance(2.0);
    EXPECT_EQ(seen_, c.events);
    // Ends this case's subscriptions while its SDK still exists, since the SDK is destroyed at the
    // end of the loop body.
    connections_.clear();
  }
}

TEST_F(AdNetworkSdkTest, LoadsFollowTheScriptThenTheFillRate) {
  AdNetworkSettings settings = Quick();
  // The script covers the first two loads. The third finds it empty and falls back to the fill
  // rate of 0, which fails.
  settings.loadScript[IndexOf(AdNetworkFormat::Interstitial)] = {AdLoadOutcome::NoFill, AdLoadOutcome::NoAnswer};
  settings.fillRate[IndexOf(AdNetworkFormat::Interstitial)] = 0.0;
  settings.failMessage = "Nothing today";
  AdNetworkSdk sdk(settings, {});
  Watch(sdk, AdNetworkFormat::Interstitial);
  for (int attempt = 0; attempt < 3; ++attempt) {
    sdk.Load(AdNetworkFormat::Interstitial, "i");
    Advance(0.1);
  }
  // Three loads give two failures because the second, NoAnswer, raises no event.
  EXPECT_EQ(seen_, (std::vector<std::string>{"load_failed:Nothing today", "load_failed:Nothing today"}));
}

TEST_F(AdNetworkSdkTest, TheSameSeedGivesTheSameLoadTimes) {
  // Every run builds its own SDK from the same seed. Times are taken relative to the start, as the
  // clock has moved on by the second run.
  const auto loadTimes = [this] {
    AdNetworkSettings settings;
    settings.seed = 42;
    AdNetworkSdk sdk(settings, {});
    std::vector<double> times;
    auto connection = sdk.Events(AdNetworkFormat::Rewarded)
                          .loaded.Connect([&](const std::string&, const AdNetworkAdInfo&) { times.push_back(Now()); });
    const double start = Now();
    // Four loads of the same unit are under way at once, and each must answer for itself.
    for (int load = 0; load < 4; ++load) sdk.Load(AdNetworkFormat::Rewarded, "u");
    // This outlasts the longest default load delay of 2000 ms, so all four answers are in.
    Advance(2.5);
    // Whole frames after the calls, so both runs compare exactly.
    std::vector<long> frames;
    // Rounding removes the tiny differences that come from subtracting clock values at different
    // offsets.
    for (const double time : times) frames.push_back(std::lround((time - start) / kFrameSeconds));
    return frames;
  };
  const auto first = loadTimes();
  ASSERT_EQ(first.size(), 4U);
  // One frame is 50 ms, so 10 frames are 500 ms and 40 frames are 2000 ms.
  for (const long frame : first) EXPECT_TRUE(frame >= 10 && frame <= 40) << frame << " frames: outside 500 to 2000 ms";
  EXPECT_EQ(loadTimes(), first);
}

TEST_F(AdNetworkSdkTest, ViewsLoadRefreshAndPayOnlyWhileVisible) {
  AdNetworkSettings settings = Quick();
  settings.bannerRefreshSeconds = 30.0;
  AdNetworkSdk sdk(settings, {});
  Watch(sdk, AdNetworkFormat::Banner);
  sdk.ViewCreate(AdNetworkFormat::Banner, "b", AdViewPosition::BottomCentre);
  sdk.ViewSetWidth(AdNetworkFormat::Banner, "b", 320.0F);
  EXPECT_EQ(sdk.ViewLayout(AdNetworkFormat::Banner, "b"), (std::pair<float, float>{320.0F, 50.0F}));
  Advance(0.1);
  // Creating a view is enough to load it, but a load while it is hidden pays nothing.
  EXPECT_EQ(seen_, std::vector<std::string>{"loaded"});
  sdk.ViewShow(AdNetworkFormat::Banner, "b");
  // The screen is 1080 wide, so a view of 320 centres at (1080 - 320) / 2 = 380. Its height of 50
  // puts the top edge at 1920 - 50 = 1870.
  EXPECT_EQ(sdk.Views().at(0).x, 380.0F) << "placed bottom-centre at creation";
  EXPECT_EQ(sdk.Views().at(0).y, 1870.0F);
  sdk.ViewMove(AdNetworkFormat::Banner, "b", AdViewPosition::TopCentre);
  EXPECT_EQ(sdk.Views().at(0).y, 0.0F);
  Advance(30.0);
  // The refresh after 30 s loads again, and this time the view is visible, so revenue follows.
  EXPECT_EQ(seen_, (std::vector<std::string>{"loaded", "loaded", "revenue"}));
  sdk.ViewSetParam(AdNetworkFormat::Banner, "b", "adaptive_banner", "true");
  EXPECT_EQ(sdk.ViewLayout(AdNetworkFormat::Banner, "b").first, 1080.0F);
  // The adaptive banner spans the full 1080, which leaves (1080 - 1080) / 2 = 0 on the left.
  EXPECT_EQ(sdk.Views().at(0).x, 0.0F) << "a relative view is placed again when its size changes";
  // Placing by coordinates replaces the named position, so later size changes no longer move the
  // view.
  sdk.ViewMove(AdNetworkFormat::Banner, "b", 10.0F, 20.0F);
  sdk.ViewSetParam(AdNetworkFormat::Banner, "b", "adaptive_banner", "false");
  EXPECT_EQ(sdk.Views().at(0).x, 10.0F) << "a view placed in pixels stays put";
  sdk.ViewDestroy(AdNetworkFormat::Banner, "b");
  // Two refresh periods pass without a new event.
  Advance(60.0);
  EXPECT_EQ(seen_.size(), 3U) << "a destroyed view stops refreshing";
  // Asking for a view that was not created gives a zero size instead of an error.
  EXPECT_EQ(sdk.ViewLayout(AdNetworkFormat::Rect, "none"), (std::pair<float, float>{0.0F, 0.0F}));
}

TEST_F(AdNetworkSdkTest, CallsAndEventsAreWrittenWithUnitIdsMasked) {
  test::TempDirectory directory;
  {
    // The inner scope destroys the SDK before its file is read, so nothing is left unwritten.
    AdNetworkSdk sdk(Quick(), directory.Path());
    sdk.Load(AdNetworkFormat::Rewarded, "0123456789abcdef");
    Advance(0.1);
  }
  const auto records = JsonLinesSink::ReadFile(directory.Path() / "ads.jsonl");
  // The call and the event it led to are separate records, in the order they happened.
  ASSERT_EQ(records.size(), 2U);
  EXPECT_EQ(records[0]["call"], "load");
  EXPECT_EQ(records[1]["event"], "on_loaded");
  EXPECT_EQ(records[1]["unit"], "****cdef");
  EXPECT_EQ(records[1]["format"], "rewarded");
}

TEST(AdNetworkSettingsTest, SettingsFileMembersOverrideTheDefaults) {
  AdNetworkSettings settings;
  // Members that are absent keep their defaults, even inside a group: naming interstitial leaves
  // the rewarded fill rate at 1.0. The delay pair is read as minimum and maximum. An unknown mode
  // in a script is skipped, so bogus leaves one entry, and the unknown member ad_show_mode_x has
  // no effect.
  settings.Apply(Json::parse(R"({
    "ad_init_delay_ms": 50, "ad_init_success": false,
    "ad_load_delay_ms": [10, 20], "ad_fill_rate": {"interstitial": 0.5}, "ad_show_mode": "auto_cancel",
    "ad_show_script": ["display_fail", "bogus"], "ad_load_script": {"rewarded": ["no_fill", "fill"]},
    "ad_reward_delay_after_hidden_ms": 700, "ad_seed": 9, "ad_revenue": {"rewarded": 0.5}, "ad_show_mode_x": 1
  })"));
  EXPECT_EQ(settings.initDelayMs, 50);
  EXPECT_FALSE(settings.initSuccess);
  EXPECT_EQ(settings.loadDelayMinMs, 10);
  EXPECT_EQ(settings.loadDelayMaxMs, 20);
  EXPECT_DOUBLE_EQ(settings.fillRate[IndexOf(AdNetworkFormat::Interstitial)], 0.5);
  EXPECT_DOUBLE_EQ(settings.fillRate[IndexOf(AdNetworkFormat::Rewarded)], 1.0);
  EXPECT_EQ(settings.showMode, AdShowMode::AutoCancel);
  EXPECT_EQ(settings.showScript, std::deque<AdShowMode>{AdShowMode::DisplayFail});
  EXPECT_EQ(settings.loadScript[IndexOf(AdNetworkFormat::Rewarded)],
            (std::deque<AdLoadOutcome>{AdLoadOutcome::NoFill, AdLoadOutcome::Fill}));
  EXPECT_EQ(settings.rewardDelayAfterHiddenMs, 700);
  EXPECT_EQ(settings.seed, 9U);
  EXPECT_DOUBLE_EQ(settings.revenue[IndexOf(AdNetworkFormat::Rewarded)], 0.5);
}

TEST(AdNetworkSettingsTest, TheEnvironmentChoosesTheShowModeOfAutomatedRuns) {
  AdNetworkSettings settings;
  ::setenv("VARNHOLD_AD_SHOW_MODE", "display_fail", 1);
  settings.ApplyEnvironment();
  EXPECT_EQ(settings.showMode, AdShowMode::DisplayFail);
  ::setenv("VARNHOLD_AD_SHOW_MODE", "sometimes", 1);
  // A value that names no mode leaves the setting as it was, here the one from the first call.
  settings.ApplyEnvironment();
  EXPECT_EQ(settings.showMode, AdShowMode::DisplayFail);
  ::unsetenv("VARNHOLD_AD_SHOW_MODE");
}

}  // namespace
}  // namespace stage::sdk
