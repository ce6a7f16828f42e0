/*
 * Checks the game's ads service, first over a scripted library manager and then over the local ad
 * network. A show pauses the music, waits for the library, turns its outcome into a game result,
 * calls the caller back and resumes the music; an interstitial also puts a waiting dialog around
 * the ad and answers after it has hidden. The journal records the music and the callbacks in one
 * list, so most tests compare that order. Initialize has to come first for a show to reach the
 * library, and frames have to run for the awaiting code to go on.
 */
#include "Varnhold/Manager/Ads/MultiAdsManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "AdsWorld.h"
#include "game/Omberlyn/Ads/AdsTestSupport.h"
#include "stage/core/SceneManager.h"
#include "stage/sdk/AdNetworkSdk.h"

namespace Varnhold::Manager::Testing {
namespace {

using Omberlyn::AdResult;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The service over a library manager the test answers.
class MultiAdsManagerTest : public AdsWorld {
 protected:
  // The last argument replaces the library's usual construction. It writes to builds_ and library_
  // and therefore relies on them being declared before manager_. The manager owns the library, and
  // library_ is a plain view of it that stays null until Initialize runs the builder.
  explicit MultiAdsManagerTest(bool waitingDialogFades = true)
      : AdsWorld(waitingDialogFades),
        manager_(std::make_shared<Omberlyn::test::RecordingAnalytics>(), MultiAdsManager::Settings::FromEnvironment(),
                 [this](const Omberlyn::AdwaveAdsManager::Builder&) {
                   ++builds_;
                   auto library = std::make_unique<ScriptedLibraryAds>();
                   library_ = library.get();
                   return library;
                 }) {}

  void Start() {
    auto started = manager_.Initialize();
    ASSERT_TRUE(started.IsDone());
    ASSERT_TRUE(started.Result());
  }

  int builds_ = 0;
  ScriptedLibraryAds* library_ = nullptr;
  MultiAdsManager manager_;
};

// The second call finds the library already built and returns a finished task too. The 2.0 is the
// start time-out handed to the library, and no callback goes with it.
TEST_F(MultiAdsManagerTest, InitializeStartsTheLibraryWithoutWaitingAndOnlyOnce) {
  auto first = manager_.Initialize();
  auto second = manager_.Initialize();
  ASSERT_TRUE(first.IsDone());
  EXPECT_TRUE(first.Result());
  EXPECT_EQ(builds_, 1);
  EXPECT_THAT(library_->startTimeOuts, ElementsAre(2.0F));
  EXPECT_FALSE(library_->startHadCallback);
  EXPECT_TRUE(second.IsDone());
}

// Three library results fold into NotInitialized, and these are logged because the game result no
// longer tells them apart. A value outside the handled ones, such as 42, becomes ShowError and is
// logged as well.
TEST_F(MultiAdsManagerTest, LibraryResultsMapToTheGameResultsAndNoAdIsLogged) {
  struct Row {
    AdResult library;
    AdsResult game;
    bool logged;
  };
  const Row rows[] = {
      {AdResult::NotConfigured, AdsResult::NotInitialized, true}, {AdResult::NotInitialized, AdsResult::NotInitialized, true},
      {AdResult::NotLoaded, AdsResult::NotLoaded, false},         {AdResult::Canceled, AdsResult::ShowCancel, false},
      {AdResult::Completed, AdsResult::ShowSuccess, false},       {AdResult::Capped, AdsResult::NotInitialized, true},
      {AdResult::Failed, AdsResult::ShowError, false},            {static_cast<AdResult>(42), AdsResult::ShowError, true},
  };
  for (const Row& row : rows) {
    // A line left over from an earlier row could satisfy the search, so the log is emptied first.
    log_.Sink().Clear();
    const std::string expectedLine = "[MultiAd] ShowRewardedAd " + Omberlyn::AdResultName(row.library);
    EXPECT_EQ(MultiAdsManager::MapResult(row.library, "[MultiAd] ShowRewardedAd"), row.game) << expectedLine;
    EXPECT_EQ(log_.Sink().Contains(expectedLine), row.logged) << expectedLine;
  }
}

// The last row has no answer and makes the show throw. It has to take the same way out as a failed
// ad, or the music would stay paused and the caller would wait for ever.
TEST_F(MultiAdsManagerTest, ARewardedShowPausesTheMusicUntilAfterTheCallbackOnEveryWayOut) {
  struct Row {
    std::optional<Omberlyn::AdOutcome> answer;  // none: the show faults
    const char* callback;
  };
  const Row rows[] = {
      {Omberlyn::AdOutcome{AdResult::Completed, ""}, "callback ShowSuccess"},
      {Omberlyn::AdOutcome{AdResult::Canceled, "Canceled"}, "callback ShowCancel"},
      {Omberlyn::AdOutcome{AdResult::Failed, "Timeout"}, "callback ShowError"},
      {std::nullopt, "callback ShowError"},
  };
  Start();
  for (const Row& row : rows) {
    journal_.clear();
    manager_.ShowRewardedAd(NoteResult());
    // Two frames without an answer show that neither the callback nor the music comes early.
    Frames(2);
    EXPECT_THAT(journal_, ElementsAre("pause music")) << row.callback;
    EXPECT_EQ(library_->shownFormats.back(), Omberlyn::AdFormat::Rewarded);
    if (row.answer) {
      library_->Answer(*row.answer);
    } else {
      library_->Fault();
    }
    // The answer completes the task, and the frame lets the waiting code run on to the callback
    // and then the music.
    Frames(1);
    EXPECT_THAT(journal_, ElementsAre("pause music", row.callback, "resume music"));
  }
  EXPECT_TRUE(log_.Sink().Contains("[MultiAd] ShowRewardedAd failed: network broke"));
}

// The resume does not depend on the callback returning normally. The exception ends up in the log
// and does not reach the frame loop or the test.
TEST_F(MultiAdsManagerTest, AThrowingCallbackStillResumesTheMusic) {
  Start();
  manager_.ShowRewardedAd([](AdsResult) { throw std::runtime_error("screen gone"); });
  library_->Answer({AdResult::Completed, ""});
  Frames(1);
  EXPECT_THAT(journal_, ElementsAre("pause music", "resume music"));
  EXPECT_TRUE(log_.Sink().Contains("screen gone"));
}

// No library has been built here, so library_ is null. The show still pauses and resumes the music
// around its answer, and the banner queries answer false instead of using a missing library.
TEST_F(MultiAdsManagerTest, AShowBeforeInitializeAnswersNotInitialized) {
  manager_.ShowRewardedAd(NoteResult());
  Frames(1);
  EXPECT_THAT(journal_, ElementsAre("pause music", "callback NotInitialized", "resume music"));
  EXPECT_FALSE(manager_.HasBannerAd(AdSpaceId::BottomBanner));
  EXPECT_FALSE(manager_.BannerShowed());
}

TEST_F(MultiAdsManagerTest, AnInterstitialWaitsBehindTheDialogAndAnswersOnceItHasHidden) {
  Start();
  manager_.ShowInterstitial(NoteResult());
  EXPECT_THAT(journal_, ElementsAre("pause music"));
  EXPECT_EQ(WaitingDialogs(), 1U);
  EXPECT_THAT(library_->shownFormats, IsEmpty()) << "the ad waits for the dialog's fade";

  // Five frames complete the dialog's fade in, and one more lets the show reach the library.
  Frames(6);
  ASSERT_THAT(library_->shownFormats, ElementsAre(Omberlyn::AdFormat::Interstitial));
  library_->Answer({AdResult::Completed, ""});
  Frames(1);
  EXPECT_THAT(journal_, ElementsAre("pause music", "resume music")) << "the music is back before the dialog hides";

  // The dialog needs its five-frame fade out before the callback may run, so the callback finds
  // the waiting dialog gone.
  Frames(7);
  EXPECT_THAT(journal_, ElementsAre("pause music", "resume music", "callback ShowSuccess"));
  EXPECT_EQ(WaitingDialogs(), 0U);
}

// Builds the waiting dialog without a canvas group, so its did-show actions run before Show
// returns. The service must notice a dialog that is shown already, or it would wait for a signal
// that has passed.
class MultiAdsManagerWithoutFadesTest : public MultiAdsManagerTest {
 protected:
  MultiAdsManagerWithoutFadesTest() : MultiAdsManagerTest(false) {}
};

TEST_F(MultiAdsManagerWithoutFadesTest, AnInterstitialStillShowsWhenTheDialogShowsAtOnce) {
  Start();
  manager_.ShowInterstitial(NoteResult());
  Frames(2);
  ASSERT_THAT(library_->shownFormats, ElementsAre(Omberlyn::AdFormat::Interstitial));
  library_->Answer({AdResult::Completed, ""});
  Frames(3);
  EXPECT_THAT(journal_, ElementsAre("pause music", "resume music", "callback ShowSuccess"));
}

// The library counts shows and hides, while the service promises a plain on or off. A hide of a
// banner that is not visible writes nothing, so three hides leave the counter at 0 and a single
// show is enough afterwards.
TEST_F(MultiAdsManagerTest, BannerShowsAndHidesAreAbsolute) {
  Start();
  for (int hide = 0; hide < 3; ++hide) manager_.HideBannerAd(AdSpaceId::BottomBanner);
  EXPECT_EQ(library_->banner.writes, 0);
  manager_.ShowBannerAd(AdSpaceId::BottomBanner);
  EXPECT_TRUE(manager_.BannerShowed());
  EXPECT_TRUE(log_.Sink().Contains("[AdManager] HideBannerAd"));

  library_->rect.counter = -4;  // hidden several times over by some other caller
  // The service repeats the write until the library reports the ad as visible: from -4 it takes
  // five writes to reach 1. One hide then brings it back to 0.
  manager_.ShowBannerAd(AdSpaceId::RectangleBanner);
  EXPECT_EQ(library_->rect.counter, 1);
  manager_.HideBannerAd(AdSpaceId::RectangleBanner);
  EXPECT_EQ(library_->rect.counter, 0);
}

// With stuck set, the counter stays at 0 and the banner never becomes visible. The repeated writes
// stop after 1000 and a log line tells of it.
TEST_F(MultiAdsManagerTest, ABannerThatNeverChangesDoesNotHangTheCaller) {
  Start();
  library_->banner.stuck = true;
  manager_.ShowBannerAd(AdSpaceId::BottomBanner);
  EXPECT_EQ(library_->banner.writes, 1000);
  EXPECT_TRUE(log_.Sink().Contains("[MultiAd] The banner visibility does not change"));
}

TEST_F(MultiAdsManagerTest, PlacementsReachTheirOwnAdAndABadSpaceIsAnError) {
  Start();
  manager_.ShowBannerAd(AdSpaceId::RectangleBanner, 100.0F, 50.0F, 0.5F, 0.0F);
  EXPECT_EQ(library_->rect.position, (stage::Vector2{100.0F, 50.0F}));
  EXPECT_EQ(library_->rect.anchor, (stage::Vector2{0.5F, 0.0F}));
  EXPECT_GT(library_->rect.counter, 0);

  // For the bottom banner only the anchor is passed on, so the position keeps its default value.
  manager_.ShowBannerAd(AdSpaceId::BottomBanner, 100.0F, 50.0F, 0.5F, 1.0F);
  EXPECT_EQ(library_->banner.position, (stage::Vector2{})) << "x and y play no part for the bottom banner";
  EXPECT_EQ(library_->banner.anchor, (stage::Vector2{0.5F, 1.0F}));
  EXPECT_TRUE(manager_.BannerShowed());
  EXPECT_EQ(manager_.GetBannerSizeInPixels(AdSpaceId::BottomBanner), (stage::Vector2{320.0F, 50.0F}));

  // Just the rectangle is unloaded, which shows that each space asks about its own ad.
  library_->rect.loaded = false;
  EXPECT_TRUE(manager_.HasBannerAd(AdSpaceId::BottomBanner));
  EXPECT_FALSE(manager_.HasBannerAd(AdSpaceId::RectangleBanner));
  // The value 7 is not a known space. The query answers false, while the four calls that show or
  // hide throw out_of_range with the parameter's name as the message.
  const auto bad = static_cast<AdSpaceId>(7);
  EXPECT_FALSE(manager_.HasBannerAd(bad));
  for (const auto& call : std::initializer_list<std::function<void()>>{
           [&] { manager_.ShowBannerAd(bad); }, [&] { manager_.HideBannerAd(bad); },
           [&] { manager_.ShowBannerAd(bad, 0.5F, 0.5F); }, [&] { manager_.ShowBannerAd(bad, 1.0F, 2.0F, 0.5F, 0.5F); }}) {
    try {
      call();
      ADD_FAILURE() << "no error for a bad space";
    } catch (const std::out_of_range& error) {
      EXPECT_STREQ(error.what(), "spaceId");
    }
  }
}

// The service as the start-up builds it, over the local ad network.
class MultiAdsManagerOverNetworkTest : public AdsWorld {
 protected:
  ~MultiAdsManagerOverNetworkTest() override { stage::sdk::AdNetworkSdk::Uninstall(); }

  // Installs the network, starts the service and lets the rewarded video load.
  MultiAdsManager& Start(stage::sdk::AdShowMode mode) {
    // The network has to be installed before the service is built and started on it. The fixed
    // seed keeps the network's behaviour the same from run to run, and the 60 frames at the end
    // give the rewarded video time to load.
    stage::sdk::AdNetworkSettings settings;
    settings.showMode = mode;
    settings.seed = 7;
    stage::sdk::AdNetworkSdk::Install(settings, {});
    manager_ = std::make_unique<MultiAdsManager>(std::make_shared<Omberlyn::test::RecordingAnalytics>());
    (void)manager_->Initialize();
    Run(3.0);
    return *manager_;
  }

  std::unique_ptr<MultiAdsManager> manager_;
};

// A show with no answer at all ends as an error after 10 s. One that appears but never reports
// being hidden gets 180 s and ends as a cancel. Either way the music resumes after the callback.
TEST_F(MultiAdsManagerOverNetworkTest, AShowThatNeverEndsTimesOutAndGivesTheMusicBack) {
  struct Row {
    stage::sdk::AdShowMode mode;
    double timeOutSeconds;
    const char* callback;
  };
  const Row rows[] = {
      {stage::sdk::AdShowMode::NoAnswer, 10.0, "callback ShowError"},
      {stage::sdk::AdShowMode::NoHidden, 180.0, "callback ShowCancel"},
  };
  for (const Row& row : rows) {
    Start(row.mode).ShowRewardedAd(NoteResult());
    // Drops the "pause music" line, so the journal stays empty until the time-out.
    journal_.clear();
    // Stops one second short of the limit, where nothing may have happened, and the next run ends
    // one second past it. For the first row that is 9 s and then 11 s.
    Run(row.timeOutSeconds - 1.0);
    EXPECT_THAT(journal_, IsEmpty()) << row.callback;
    Run(2.0);
    EXPECT_THAT(journal_, ElementsAre(row.callback, "resume music"));
    // The service goes before the network it uses, and both go before the next row installs a
    // network with another mode.
    manager_.reset();
    stage::sdk::AdNetworkSdk::Uninstall();
  }
}

TEST_F(MultiAdsManagerOverNetworkTest, TheLibraryBlocksInputWhileItsAdIsOnScreen) {
  Start(stage::sdk::AdShowMode::NoAnswer).ShowRewardedAd(NoteResult());
  Frames(2);
  EXPECT_NE(stage::SceneManager::Main().FindFirstObjectOfType<Omberlyn::BlockDialog>(), nullptr);
  Run(12.0);  // the show times out
  EXPECT_EQ(stage::SceneManager::Main().FindFirstObjectOfType<Omberlyn::BlockDialog>(), nullptr);
}

// The second request is refused as Capped, which the game sees as NotInitialized. It has paused
// the music too, but must not resume it while the first ad is still playing, so two pauses are
// followed by a single resume when the first show ends.
TEST_F(MultiAdsManagerOverNetworkTest, ARequestWhileAnAdIsOnScreenGetsNoVideoAndLeavesTheMusicPaused) {
  MultiAdsManager& manager = Start(stage::sdk::AdShowMode::AutoComplete);
  manager.ShowRewardedAd(NoteResult());
  manager.ShowRewardedAd(NoteResult());
  Frames(1);
  EXPECT_THAT(journal_, ElementsAre("pause music", "pause music", "callback NotInitialized"));
  EXPECT_TRUE(log_.Sink().Contains("[MultiAd] ShowRewardedAd Capped"));

  Run(2.0);
  EXPECT_THAT(journal_, ElementsAre("pause music", "pause music", "callback NotInitialized", "callback ShowSuccess",
                                    "resume music"));
}

}  // namespace
}  // namespace Varnhold::Manager::Testing
