/*
 * Drives the rewarded-video flow of the AdsContoller singleton against a scripted service that
 * keeps each result callback until the test calls it. A request shows a waiting dialog, polls the
 * service for a ready video, hides the dialog and then either asks for the show or answers that
 * there is no video. The result picks one of the caller's callbacks and is reported to analytics,
 * and a completed video also raises a saved watch count. Tests have to run frames between a
 * request and its answer, since the dialog's fades and the polling advance with them.
 */
#include "Varnhold/Manager/Ads/AdsContoller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AdsWorld.h"
#include "game/Varnhold/Analytics/AnalyticsFixture.h"
#include "Varnhold/Manager/PlayerRecord/ModuleRecord.h"
#include "Varnhold/Manager/Config/NullConfigManager.h"
#include "stage/core/Object.h"

namespace Varnhold::Manager::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The game's ads service as the controller sees it: readiness the test sets, shows it answers.
class ScriptedAds final : public AdsManager {
 public:
  explicit ScriptedAds(Journal& journal) : journal_(journal) {}
  stage::Task<bool> Initialize() override { return stage::Task<bool>::FromResult(true); }
  bool IsInterstitialReady() const override { return true; }
  bool IsRewardedVideoAvailable() const override { return available; }
  void ShowInterstitial(ResultCallback) override { journal_.push_back("interstitial"); }
  // The callback is stored instead of answered, so a test chooses when the show ends and with
  // which result. Entries stay in the list after use, which lets a test send a second result for
  // the same show.
  void ShowRewardedAd(ResultCallback callback) override { shows.push_back(std::move(callback)); }
  bool HasBannerAd(AdSpaceId space) const override { return space == AdSpaceId::BottomBanner && bannerLoaded; }
  void ShowBannerAd(AdSpaceId) override { journal_.push_back("show banner"); }
  // The line ends with the numeric value of the space, so a test can check which space was hidden.
  void HideBannerAd(AdSpaceId space) override { journal_.push_back("hide banner " + std::to_string(static_cast<int>(space))); }
  stage::Vector2 GetBannerSizeInPixels(AdSpaceId) const override { return {}; }
  void ShowBannerAd(AdSpaceId, float, float) override {}
  bool BannerShowed() const override { return false; }
  void ShowBannerAd(AdSpaceId, float, float, float, float) override {}

  bool available = true;
  bool bannerLoaded = false;
  std::vector<ResultCallback> shows;

 private:
  Journal& journal_;
};

class AdsContollerTest : public AdsWorld {
 protected:
  // The raw pointers are taken before ownership moves to the ServiceLocator. They stay usable for
  // the whole test body, because AdsWorld resets the locator in its destructor.
  AdsContollerTest() {
    auto analytics = std::make_unique<Analytics::Testing::RecordingAnalyticsManager>(clock_.Clock());
    analytics_ = analytics.get();
    ServiceLocator::Register<AnalyticsManager>(std::move(analytics));
    auto ads = std::make_unique<ScriptedAds>(journal_);
    ads_ = ads.get();
    ServiceLocator::Register<AdsManager>(std::move(ads));
    Module::Record().Initialize();
  }

  // A request from the screen canvas with callbacks that write to the journal.
  void Request(const std::string& category = "display_level_completed") {
    AdsContoller::GetInstance().ShowRewardedAd(screenCanvas_, category, Note("no video"), Note("reward"), Note("close"),
                                               callerLife_.Watch());
  }
  // Shows the dialog, polls once and hides it: the service has been asked for the video.
  void RequestUntilShown(const std::string& category = "display_level_completed") {
    // Earlier shows stay in the list, so the check is for one more entry than before. This lets a
    // test call the helper in a loop.
    const std::size_t before = ads_->shows.size();
    Request(category);
    // Fourteen frames of 0.05 s make 0.7 s: five for the fade in, one for the first poll, five for
    // the fade out and a few to spare.
    Frames(14);
    ASSERT_EQ(ads_->shows.size(), before + 1);
  }
  // "track_ad <category> <format> <result>" for each event.
  [[nodiscard]] std::vector<std::string> Events() const {
    std::vector<std::string> lines;
    for (const auto& event : analytics_->events) {
      std::string line = event.name;
      // Just the values are joined, in the order the event holds them. An empty value still adds
      // its space, so an event without a result text ends in a blank.
      for (const auto& [key, value] : event.parameters) line += " " + value.GetStringValue();
      lines.push_back(line);
    }
    return lines;
  }

  Analytics::Testing::RecordingAnalyticsManager* analytics_ = nullptr;
  ScriptedAds* ads_ = nullptr;
};

// Three results mean that no video could be shown, one rewards, and the rest close. The value 9
// lies outside the handled results: it takes the close callback, reports an empty text and leaves
// a log line.
TEST_F(AdsContollerTest, EachResultRunsOneCallbackAndReportsItsText) {
  struct Row {
    AdsResult result;
    const char* text;
    const char* callback;
  };
  const Row rows[] = {
      {AdsResult::NoInternet, "ad_no_internet", "no video"}, {AdsResult::NotInitialized, "ad_not_initialized", "no video"},
      {AdsResult::NotLoaded, "ad_not_loaded", "no video"},   {AdsResult::ShowSuccess, "ad_done", "reward"},
      {AdsResult::ShowCancel, "ad_cancel", "close"},         {AdsResult::ShowError, "ad_error", "close"},
      {static_cast<AdsResult>(9), "", "close"},
  };
  for (const Row& row : rows) {
    // Both records are emptied for each row, so the exact matches below see this request alone.
    analytics_->events.clear();
    journal_.clear();
    RequestUntilShown("display_menu");
    EXPECT_THAT(Events(), ElementsAre("track_ad display_menu rewarded ad_start")) << row.text;
    ads_->shows.back()(row.result);
    EXPECT_THAT(journal_, ElementsAre(row.callback)) << row.text;
    EXPECT_THAT(Events(), ElementsAre("track_ad display_menu rewarded ad_start",
                                      std::string("track_ad display_menu rewarded ") + row.text));
  }
  EXPECT_TRUE(log_.Sink().Contains("OnShowRewardedAds:ShowCancel"));
  EXPECT_TRUE(log_.Sink().Contains("[AdsContoller] Unknown ad result 9"));
}

// Each completed video sends the plain conversion, and the first ten also send a numbered one.
// Eleven videos therefore give 21 conversions, and the eleventh adds just "conversion_watch_ad".
TEST_F(AdsContollerTest, ACompletedVideoRewardsFirstThenCountsAndConvertsUpToTheTenth) {
  std::vector<std::string> expected;
  for (int video = 1; video <= 11; ++video) {
    RequestUntilShown();
    ads_->shows.back()(AdsResult::ShowSuccess);
    expected.emplace_back("conversion_watch_ad");
    if (video <= 10) expected.push_back("conversion_watch_ad_" + std::to_string(video) + "_times");
  }
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "reward"), 11);
  EXPECT_THAT(analytics_->conversions, ElementsAreArray(expected));
  EXPECT_EQ(AdsContoller::GetInstance().WatchCount(), 11);
  // The count is read back from the stored record as well, which shows that it was saved and not
  // merely kept in the controller.
  const auto saved = ModuleRecord::ReadJson(AdsMetadata::kKey);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(AdsMetadata::FromJson(*saved)->WatchCount, 11);

  journal_.clear();
  // This calls the callback of the eleventh show again. A finished request has to ignore it, or
  // the player would be rewarded and counted twice for one video.
  ads_->shows.back()(AdsResult::ShowSuccess);
  EXPECT_THAT(journal_, IsEmpty()) << "a stray second result runs nothing";
  EXPECT_EQ(AdsContoller::GetInstance().WatchCount(), 11);
}

TEST_F(AdsContollerTest, ARewardRunsBeforeItsConversions) {
  AdsContoller::GetInstance().ShowRewardedAd(
      screenCanvas_, "display_menu", nullptr,
      [this] { journal_.push_back("reward after " + std::to_string(analytics_->conversions.size()) + " conversions"); },
      nullptr, callerLife_.Watch());
  Frames(14);
  ASSERT_EQ(ads_->shows.size(), 1U);
  ads_->shows.back()(AdsResult::ShowSuccess);
  EXPECT_THAT(journal_, ElementsAre("reward after 0 conversions"));
  EXPECT_THAT(analytics_->conversions, ElementsAre("conversion_watch_ad", "conversion_watch_ad_1_times"));
}

// Each poll adds a fixed 0.02 to the waited time, whatever the frame length. After 150 polls the
// float sum is still just under 3, and the 151st brings it to 3.019998, which ends the wait.
TEST_F(AdsContollerTest, AVideoThatNeverGetsReadyStopsOnThe151stPollFrame) {
  ads_->available = false;
  Request();
  // Five frames finish the fade in and the sixth makes the first poll, which logs 0.02.
  Frames(6);
  ASSERT_TRUE(log_.Sink().Contains("0.02/3 - False"));
  int frames = 0;
  // The limit of 200 frames ends the loop if the wait never stops, so the test fails on the checks
  // below instead of hanging.
  while (!log_.Sink().Contains("StopWaitingForVideoLoaded") && frames < 200) {
    Frames(1);
    ++frames;
  }
  EXPECT_EQ(log_.Sink().Count("/3 - "), 151U);
  EXPECT_TRUE(log_.Sink().Contains("3.019998/3 - True"));
  EXPECT_THAT(journal_, IsEmpty()) << "the answer waits for the dialog to hide";

  // These frames let the dialog fade out. Only then does the caller get its answer, and the
  // service has not been asked for a show.
  Frames(6);
  EXPECT_THAT(journal_, ElementsAre("no video"));
  EXPECT_TRUE(log_.Sink().Contains("OnAfterStopWaiting:False"));
  EXPECT_THAT(ads_->shows, IsEmpty());
  EXPECT_EQ(Events().back(), "track_ad display_level_completed rewarded ad_not_initialized");
  EXPECT_EQ(WaitingDialogs(), 0U);
}

// The dialog sits on the requesting canvas and is destroyed with it, so its own did-show or
// did-hide step cannot carry the request on. The video must still be asked for and its result must
// still reach the caller.
TEST_F(AdsContollerTest, ADialogThatGoesWithItsSceneDoesNotStrandTheRequest) {
  // Destroyed while fading in, and while fading out.
  for (const int framesBeforeLoss : {2, 8}) {
    journal_.clear();
    const std::size_t before = ads_->shows.size();
    // The request gets a canvas of its own, so that destroying it leaves the fixture's screen
    // canvas for the next pass.
    stage::Object& screen = stage::Object::Create("LostScreen");
    screen.AddComponent<stage::RectTransform>();
    auto& canvas = screen.AddComponent<stage::Canvas>();
    AdsContoller::GetInstance().ShowRewardedAd(&canvas, "display_menu", Note("no video"), Note("reward"), Note("close"),
                                               callerLife_.Watch());
    // The log still holds the lines of the previous pass, which would make the phase check below
    // pass or fail for the wrong reason.
    log_.Sink().Clear();
    Frames(framesBeforeLoss);
    ASSERT_EQ(log_.Sink().Contains("StopWaitingForVideoLoaded"), framesBeforeLoss == 8) << "the phase of the loss";
    screen.Destroy();
    Frames(14);
    ASSERT_EQ(ads_->shows.size(), before + 1) << framesBeforeLoss;
    ads_->shows.back()(AdsResult::ShowCancel);
    EXPECT_THAT(journal_, ElementsAre("close")) << framesBeforeLoss;
  }
}

// The caller's life ends after the show has begun and before its result arrives. The reward
// callback is skipped because it may refer to a screen that no longer exists, while the watch
// count belongs to the player and still goes up.
TEST_F(AdsContollerTest, AGoneCallerGetsNoCallbackButTheVideoStillCounts) {
  auto owner = std::make_unique<stage::LifeAnchor>();
  AdsContoller::GetInstance().ShowRewardedAd(screenCanvas_, "display_menu", Note("no video"), Note("reward"),
                                             Note("close"), owner->Watch());
  Frames(14);
  ASSERT_EQ(ads_->shows.size(), 1U);
  owner.reset();
  ads_->shows.back()(AdsResult::ShowSuccess);
  EXPECT_THAT(journal_, IsEmpty());
  EXPECT_EQ(AdsContoller::GetInstance().WatchCount(), 1);
}

// Both requests are under way at the same time, so category and callbacks have to travel with each
// request and cannot be kept in one shared place in the controller.
TEST_F(AdsContollerTest, OverlappingRequestsKeepTheirOwnCategoryAndCallbacks) {
  AdsContoller& ads = AdsContoller::GetInstance();
  ads.ShowRewardedAd(screenCanvas_, "display_menu", Note("A no video"), Note("A reward"), Note("A close"), callerLife_.Watch());
  ads.ShowRewardedAd(screenCanvas_, "display_upgrade", Note("B no video"), Note("B reward"), Note("B close"), callerLife_.Watch());
  Frames(14);
  ASSERT_EQ(ads_->shows.size(), 2U);
  // The second show is answered first. Events 0 and 1 are the two starts, so the results stand at
  // 2 and 3 in the order of the answers.
  ads_->shows[1](AdsResult::ShowCancel);
  ads_->shows[0](AdsResult::ShowSuccess);
  EXPECT_THAT(journal_, ElementsAre("B close", "A reward"));
  EXPECT_EQ(Events().at(2), "track_ad display_upgrade rewarded ad_cancel");
  EXPECT_EQ(Events().at(3), "track_ad display_menu rewarded ad_done");
}

// The scripted service would write "interstitial" if it were asked, so the journal shows that the
// three calls run their callbacks without going to it, although it reports an interstitial as
// ready.
TEST_F(AdsContollerTest, InterstitialsAndBannersCompleteAtOnceWithoutAnAd) {
  AdsContoller& ads = AdsContoller::GetInstance();
  EXPECT_EQ(&AdsContoller::GetInstance(), &ads);
  EXPECT_EQ(stage::Object::Find("AdsContoller"), &ads.GetObject());
  ads.ShowInterstitial("display_playing", Note("interstitial done"));
  ads.ShowStartGameInterstitial("display_playing", Note("start done"));
  ads.ShowEndGameInterstitial("display_playing", Note("end done"), true);
  EXPECT_THAT(journal_, ElementsAre("interstitial done", "start done", "end done"));
  EXPECT_THAT(Events(), IsEmpty());

  journal_.clear();
  ads.HideBannerAd(AdSpaceId::BottomBanner);
  EXPECT_THAT(journal_, IsEmpty()) << "no banner loaded, nothing to hide";
  ads_->bannerLoaded = true;
  // Asking for the rectangle banner ends in a hide call on the service and no show call.
  // HasBannerAds below also answers false while the service has its bottom banner loaded.
  ads.ShowBannerAd(AdSpaceId::RectangleBanner, 1.0F, 2.0F);
  EXPECT_THAT(journal_, ElementsAre("hide banner 0"));
  EXPECT_FALSE(ads.HasBannerAds(AdSpaceId::BottomBanner));
  EXPECT_FLOAT_EQ(ads.GetBottomRemainSpaceForBannerStart(600.0F), 270.0F);
  EXPECT_FLOAT_EQ(ads.GetBottomRemainSpaceForBannerStart(0.0F), 0.0F);
}

TEST_F(AdsContollerTest, WatchMoreNeedsTheSwitchAndAVideo) {
  auto config = std::make_unique<NullConfigManager>();
  // The reference is taken before the unique_ptr is moved away, so the test can go on changing
  // settings that the locator now owns.
  NullConfigManager& settings = *config;
  ServiceLocator::Register<ConfigManager>(std::move(config));
  settings.SetDefaultString("option_config_v2", R"({"show_watch_more_video":1})");
  EXPECT_TRUE(AdsContoller::GetInstance().IsRewardedVideoAvailableForShowWatchMore());
  ads_->available = false;
  EXPECT_FALSE(AdsContoller::GetInstance().IsRewardedVideoAvailableForShowWatchMore());
  // The video is made available again, so the last check can fail the offer through the switch
  // alone.
  ads_->available = true;
  settings.SetDefaultString("option_config_v2", R"({"show_watch_more_video":0})");
  EXPECT_FALSE(AdsContoller::GetInstance().IsRewardedVideoAvailableForShowWatchMore());
}

}  // namespace
}  // namespace Varnhold::Manager::Testing
