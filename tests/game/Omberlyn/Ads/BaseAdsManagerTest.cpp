/*
 * Checks how the ads manager serves full-screen shows: one at a time, with the audio muted
 * meanwhile, the outcome sent to analytics and a lock that lasts one second after the end. Fake
 * ads and a fake bridge let a test choose each outcome, and the frame clock decides when the lock
 * or the start's time-out ends. Initialize is tested as a race between the bridge's answer and
 * that time-out. The last test covers the manager without ads, which answers at once but still
 * mutes and reports.
 */
#include "Omberlyn/Ads/BaseAdsManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "AdsTestSupport.h"
#include "game/Omberlyn/LibraryTestSupport.h"
#include "Omberlyn/Ads/AdsManagerExtension.h"
#include "Omberlyn/Ads/NullAdsManager.h"
#include "Omberlyn/Runtime/Manager/NullAudioManager.h"

namespace Omberlyn::test {
namespace {

using Internal::BaseAdsManager;

class BaseAdsManagerTest : public ::testing::Test {
 protected:
  BaseAdsManagerTest() {
    auto bridge = std::make_unique<FakeAdBridge>(ads_);
    // Kept without ownership, so a test can answer the bridge's start whenever it likes while the
    // manager owns the bridge.
    bridge_ = bridge.get();
    manager_ = std::make_unique<BaseAdsManager>(std::move(bridge), nullptr, analytics_, audio_);
  }

  // Made in the order app open, interstitial, rewarded interstitial, rewarded.
  FakeFullScreenAd& Rewarded() { return *ads_.at(3); }

  [[nodiscard]] static std::string Param(const RecordedEvent& event, const std::string& key) {
    const Value* value = event.parameters.Find(key);
    // A missing parameter gets a text of its own, so it cannot be mistaken for one that is present
    // but empty.
    return value == nullptr ? "<absent>" : ValueText(*value);
  }

  // Shows a rewarded ad to its end with the given outcome.
  void ShowAndClose(AdOutcome outcome) {
    // Needs an unlocked manager: within a second of an earlier end this request would be capped,
    // and no show would be open for the answer below.
    auto show = AdsManagerExtension::ShowRewardedAd(*manager_);
    frames_.Frame();
    Rewarded().AnswerShow(std::move(outcome));
    ASSERT_TRUE(show.IsDone());
  }

  FrameDriver frames_;
  std::vector<FakeFullScreenAd*> ads_;
  FakeAdBridge* bridge_ = nullptr;
  std::shared_ptr<RecordingAnalytics> analytics_ = std::make_shared<RecordingAnalytics>();
  std::shared_ptr<NullAudioManager> audio_ = std::make_shared<NullAudioManager>();
  std::unique_ptr<BaseAdsManager> manager_;
};

TEST_F(BaseAdsManagerTest, SecondRequestWhileOnScreenIsCappedWithoutEvent) {
  auto first = AdsManagerExtension::ShowRewardedAd(*manager_);
  auto second = AdsManagerExtension::ShowInterstitialAd(*manager_);

  // The lock spans the formats: a rewarded ad on screen keeps out an interstitial, which is never
  // asked to show. This refusal sends no event, while one in the second after an ad does.
  ASSERT_TRUE(second.IsDone());
  EXPECT_EQ(second.Result(), (AdOutcome{AdResult::Capped, "Capped"}));
  EXPECT_TRUE(analytics_->events.empty());
  EXPECT_FALSE(first.IsDone());
  EXPECT_EQ(ads_.at(1)->Log().showCalls, 0);
}

TEST_F(BaseAdsManagerTest, LockLastsOneSecondAfterTheAdEnds) {
  ShowAndClose({AdResult::Completed, ""});
  analytics_->events.clear();

  frames_.Advance(0.5);
  auto capped = AdsManagerExtension::ShowRewardedAd(*manager_);
  EXPECT_EQ(capped.Result(), (AdOutcome{AdResult::Capped, "Capped"}));
  ASSERT_EQ(analytics_->events.size(), 1U) << "a request while cooling down is reported";
  EXPECT_EQ(analytics_->events[0].name, "track_ad");
  EXPECT_EQ(Param(analytics_->events[0], "ad_format"), "rewarded");
  EXPECT_EQ(Param(analytics_->events[0], "ad_result"), "capped");
  EXPECT_EQ(Param(analytics_->events[0], "message"), "Capped");

  // The refused request at 0.5 s does not prolong the lock, which counts from the end of the ad:
  // 0.5 + 0.4 = 0.9 s is still capped, 0.9 + 0.1 = 1.0 s is served.
  frames_.Advance(0.4);
  EXPECT_TRUE(AdsManagerExtension::ShowRewardedAd(*manager_).IsDone()) << "900 ms: still capped";
  frames_.Advance(0.1);
  auto served = AdsManagerExtension::ShowRewardedAd(*manager_);
  EXPECT_FALSE(served.IsDone()) << "1000 ms after the end the ad is served";
  EXPECT_EQ(Rewarded().Log().showCalls, 2);
}

TEST_F(BaseAdsManagerTest, CompletedAndCancelledShowsSendTheirEvents) {
  ShowAndClose({AdResult::Completed, "done by network"});
  // A completed rewarded ad sends its conversion event ahead of track_ad, a cancelled one sends
  // track_ad alone. The order of the names is part of the check.
  ASSERT_EQ(analytics_->Names(), (std::vector<std::string>{"conv_rewarded_completed", "track_ad"}));
  EXPECT_EQ(Param(analytics_->events[1], "ad_result"), "completed");
  EXPECT_EQ(Param(analytics_->events[1], "message"), "done by network");

  frames_.Advance(1.0);
  analytics_->events.clear();
  ShowAndClose({AdResult::Canceled, "Canceled"});
  ASSERT_EQ(analytics_->Names(), (std::vector<std::string>{"track_ad"}));
  EXPECT_EQ(Param(analytics_->events[0], "ad_result"), "canceled");
}

TEST_F(BaseAdsManagerTest, AudioIsMutedDuringTheAdAndRestoredAfter) {
  // One switch is on and the other off, so a manager that turned both on afterwards, instead of
  // restoring each, would be caught.
  audio_->SetIsMusicEnabled(true);
  audio_->SetIsSoundEnabled(false);
  auto show = AdsManagerExtension::ShowRewardedAd(*manager_);
  EXPECT_FALSE(audio_->IsMusicEnabled());
  EXPECT_FALSE(audio_->IsSoundEnabled());
  Rewarded().AnswerShow({AdResult::Completed, ""});
  EXPECT_TRUE(audio_->IsMusicEnabled());
  EXPECT_FALSE(audio_->IsSoundEnabled());
}

TEST_F(BaseAdsManagerTest, AFaultedShowRestoresAudioReleasesTheLockAndSendsNothing) {
  audio_->SetIsMusicEnabled(true);
  auto show = AdsManagerExtension::ShowRewardedAd(*manager_);
  Rewarded().FailShow();
  ASSERT_TRUE(show.IsFaulted());
  EXPECT_THROW(show.Result(), std::runtime_error);
  EXPECT_TRUE(audio_->IsMusicEnabled());
  EXPECT_TRUE(analytics_->events.empty());

  frames_.Advance(1.0);
  EXPECT_FALSE(AdsManagerExtension::ShowRewardedAd(*manager_).IsDone()) << "unlocked 1000 ms after the fault";
}

TEST_F(BaseAdsManagerTest, BannerFormatsAreLookupErrorsThatStillRestoreEverything) {
  audio_->SetIsSoundEnabled(true);
  auto show = manager_->ShowFullScreenAd(AdFormat::Banner);
  // The lookup error arrives through the task, whereas IsAdLoaded, which returns no task, throws
  // it directly. The failed request had taken the lock all the same: the next one is capped at
  // once and served a second later.
  ASSERT_TRUE(show.IsFaulted());
  EXPECT_THROW(show.Result(), std::out_of_range);
  EXPECT_TRUE(audio_->IsSoundEnabled());
  EXPECT_THROW((void)manager_->IsAdLoaded(AdFormat::Rect), std::out_of_range);

  EXPECT_EQ(manager_->ShowFullScreenAd(AdFormat::Interstitial).Result().first, AdResult::Capped);
  frames_.Advance(1.0);
  EXPECT_FALSE(manager_->ShowFullScreenAd(AdFormat::Interstitial).IsDone());
}

TEST_F(BaseAdsManagerTest, LateBridgeGetsFalseAtTheTimeOutAndStillInitialisesTheAds) {
  std::vector<bool> answers;
  auto start = manager_->Initialize(2.0F, [&answers](bool answer) { answers.push_back(answer); });
  // This callback pushes true whatever it is given, so a run of it would show in the list. The
  // second call joins the first start: both tasks end with the bridge's answer, and each ad is
  // initialised once.
  auto again = manager_->Initialize(10.0F, [&answers](bool) { answers.push_back(true); });

  frames_.Advance(1.9);
  EXPECT_TRUE(answers.empty());
  frames_.Advance(0.1);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(ads_.at(0)->Log().initializeCalls, 0);

  // The bridge answers at 3 s, a second after the callback got its false. The ads wait for the
  // bridge and not for the time-out, so they are initialised only now.
  frames_.Advance(1.0);
  bridge_->start.TrySetResult(true);
  EXPECT_EQ(answers, std::vector<bool>{false}) << "the callback runs once";
  for (const auto* ad : ads_) EXPECT_EQ(ad->Log().initializeCalls, 1);
  EXPECT_TRUE(start.IsDone());
  EXPECT_TRUE(again.IsDone());
}

TEST_F(BaseAdsManagerTest, BridgeWithinTheTimeOutGivesItsAnswerAndInitialisesEveryAd) {
  std::optional<bool> answer;
  auto start = manager_->Initialize(2.0F, [&answer](bool given) { answer = given; });
  frames_.Advance(0.5);
  // False from the bridge is an answer too: it is handed on, and the ads are initialised all the
  // same.
  bridge_->start.TrySetResult(false);
  EXPECT_EQ(answer, false);
  for (const auto* ad : ads_) EXPECT_EQ(ad->Log().initializeCalls, 1);
  answer.reset();
  frames_.Advance(2.0);
  EXPECT_FALSE(answer.has_value()) << "the time-out does not call again";
}

TEST_F(BaseAdsManagerTest, RevenueGoesToAnalyticsUnchanged) {
  manager_->OnAdPaid(AdNetwork::Adwave, "N", 0.0125, "USD", AdFormat::Rewarded, "u");
  ASSERT_EQ(analytics_->revenues.size(), 1U);
  EXPECT_EQ(analytics_->revenues[0].monetizationNetwork, "N");
  EXPECT_DOUBLE_EQ(analytics_->revenues[0].revenue, 0.0125);
  EXPECT_EQ(analytics_->revenues[0].format, AdFormat::Rewarded);
}

// Audio switches that start on and keep a journal of every change.
class SwitchAudio final : public IAudioManager {
 public:
  stage::Task<void> Initialize() override { return stage::Task<void>::Completed(); }
  [[nodiscard]] bool IsMusicEnabled() const override { return music_; }
  void SetIsMusicEnabled(bool value) override { Switch(music_, value, "music"); }
  [[nodiscard]] bool IsSoundEnabled() const override { return sound_; }
  void SetIsSoundEnabled(bool value) override { Switch(sound_, value, "sound"); }
  [[nodiscard]] float MusicVolume() const override { return 1.0F; }
  void SetMusicVolume(float) override {}
  [[nodiscard]] float SoundVolume() const override { return 1.0F; }
  void SetSoundVolume(float) override {}
  void PlayMusic(std::optional<int>, float) override {}
  void StopMusic() override {}
  void PlaySound(int, float) override {}

  std::vector<std::string> journal;

 private:
  // Writes an entry even when the value stays the same, so the journal also shows needless
  // switching.
  void Switch(bool& state, bool value, const std::string& name) {
    state = value;
    journal.push_back(name + (value ? " on" : " off"));
  }

  bool music_ = true;
  bool sound_ = true;
};

TEST(NullAdsManagerTest, AnswersNotConfiguredAndGivesTheAudioBackAsItWas) {
  FrameDriver frames;
  auto analytics = std::make_shared<RecordingAnalytics>();
  auto audio = std::make_shared<SwitchAudio>();
  NullAdsManager manager(analytics, audio);
  (void)manager.Initialize(2.0F, nullptr);

  auto show = AdsManagerExtension::ShowAppOpenAd(manager);
  EXPECT_EQ(show.Result(), (AdOutcome{AdResult::NotConfigured, "No ads"}));
  // The show is over before the call returns, so the switches alone would look untouched and only
  // the journal proves the muting. They are restored in the reverse order, music before sound.
  EXPECT_EQ(audio->journal, (std::vector<std::string>{"sound off", "music off", "music on", "sound on"}));
  ASSERT_EQ(analytics->events.size(), 1U);
  EXPECT_EQ(analytics->events[0].parameters.Find("ad_result") != nullptr, true);
  EXPECT_EQ(ValueText(*analytics->events[0].parameters.Find("ad_result")), "not_configured");
  EXPECT_FALSE(manager.IsBannerAdLoaded());
  EXPECT_EQ(manager.BannerAdSize(), (stage::Vector2{}));
}

}  // namespace
}  // namespace Omberlyn::test
