// The gift dialogs on a real offscreen screen, at the reference size and on a wide phone: the
// gift track filled by stars, a ready gift claimed by a tap once only, the double prompt, and the
// texts in another language.
#include "Content/Dialogs/Gift/GiftDialogTemplates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Varnhold/Dialog/Gift/DialogSubscriptionDouble.h"
#include "Varnhold/Dialog/Gift/DialogSubscriptionGift.h"
#include "Varnhold/Manager/PlayerData/DefaultBoosterStoreManager.h"
#include "Varnhold/Manager/PlayerData/DefaultStoreManager.h"
#include "Varnhold/Manager/PlayerData/HourlyDataManager.h"
#include "Varnhold/Manager/PlayerData/VipDataManager.h"
#include "Varnhold/Manager/Notifications/INotificationManager.h"
#include "Varnhold/Dialog/Gift/DialogHourlyReward.h"
#include "Content/LaunchBuilders.h"
#include "Varnhold/Manager/Storage/DefaultDataManager.h"
#include "Varnhold/Manager/Storage/LocalSecondDataStorage.h"
#include "game/Content/DialogScreenFixture.h"
#include "Varnhold/Manager/Analytics/AnalyticsManager.h"
#include "stage/core/SceneManager.h"
#include "stage/locale/Localization.h"
#include "stage/sdk/NetworkReachability.h"

namespace Content::Dialogs {
namespace {

using Varnhold::Dialog::DialogSubscriptionDouble;
using Varnhold::Dialog::DialogSubscriptionGift;
using Varnhold::Dialog::State;
using Varnhold::Manager::ServiceLocator;

// Event and conversion names, in order.
class NameRecorder final : public Varnhold::Manager::AnalyticsManager {
 public:
  // The recorder keeps a reference to the caller's vector and does not own it, so the vector must
  // outlive the registered recorder.
  explicit NameRecorder(std::vector<std::string>& journal) : journal_(journal) {}
  stage::Task<bool> Initialize() override { return stage::Task<bool>::FromResult(true); }
  // The parameters are dropped, so tests can check which events were sent but not what they
  // carried.
  void TrackEvent(const std::string& action, const Varnhold::Analytics::AnalyticParameters& /*parameters*/) override {
    journal_.push_back("event " + action);
  }
  void TrackConversion(const std::string& eventName) override { journal_.push_back("conversion " + eventName); }

 private:
  std::vector<std::string>& journal_;
};

// Reminders as "hourly <hours>" and "remove <id>".
class NoticeRecorder final : public Varnhold::Manager::INotificationManager {
 public:
  explicit NoticeRecorder(std::vector<std::string>& journal) : journal_(journal) {}
  stage::Task<bool> Initialize() override { return stage::Task<bool>::FromResult(true); }
  // This and AddUpgradeNotification leave no entry in the journal; tests can count hourly
  // reminders and removals only.
  void RetentionReminder() override {}
  void AddHourlyGiftNotification(float delayHours) override {
    // Adding 0.5 before the cast rounds to the nearest hour. A delay of 7.99 becomes 8.49 and is
    // cut to 8, so a few frames of elapsed time still give "hourly 8".
    journal_.push_back("hourly " + std::to_string(static_cast<int>(delayHours + 0.5F)));
  }
  void AddUpgradeNotification(int /*id*/, float /*hours*/) override {}
  void RemoveNotification(int id) override { journal_.push_back("remove " + std::to_string(id)); }

 private:
  std::vector<std::string>& journal_;
};

// Both recorders write into the one journal_, in call order, and the tests read it back through
// Count. The three raw pointers give tests access to the services whose balances and scores they
// set or compare.
class GiftDialogTemplatesTest : public Testing::SizedDialogScreenTest {
 protected:
  void SetUp() override {
    StartSized([] {
      RegisterGiftDialogTemplates();
      return GiftDialogTemplates();
    });
  }
  void TearDown() override {
    SizedDialogScreenTest::TearDown();
    // The offline switch is static state that outlives the fixture, so it is turned back here.
    // Otherwise the offline test would leave later tests without a network.
    stage::NetworkReachability::SimulateOffline(false);
  }
  void RegisterServices() override {
    using namespace Varnhold::Manager;
    // These pointers are the addresses of the references that RegisterStarted returns. The fixture
    // does not own the services and must not delete them.
    boosters_ = &RegisterStarted<DefaultBoosterStoreManager>(data_);
    store_ = &RegisterStarted<DefaultStoreManager>(data_, *config_);
    vip_ = &RegisterStarted<VipDataManager>(data_);
    ServiceLocator::Register<NameRecorder>(std::make_unique<NameRecorder>(journal_));
    RegisterConfig();
    ServiceLocator::Register<DataManager>(std::make_unique<DefaultDataManager>(std::make_unique<LocalSecondDataStorage>()));
    ServiceLocator::Register<NoticeRecorder>(std::make_unique<NoticeRecorder>(journal_));
    // HourlyDataManager is a component, so it lives on a scene object and is added after the other
    // services are registered. No Register call follows it here, yet the hourly test resolves it
    // from ServiceLocator.
    stage::Object::Create("Manager").AddComponent<HourlyDataManager>(Launch::HourlyRewardChain());
  }
  void Shoot(const std::string& name) { ShootSized("gift_dialog_" + name); }
  // rfind with position 0 can match only at the start of a line, so this counts entries that begin
  // with the prefix. Count("remove 5") would therefore also count an entry such as "remove 50".
  [[nodiscard]] int Count(const std::string& prefix) const {
    return static_cast<int>(std::count_if(journal_.begin(), journal_.end(),
                                          [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
  }

  Varnhold::Manager::DefaultBoosterStoreManager* boosters_ = nullptr;
  Varnhold::Manager::DefaultStoreManager* store_ = nullptr;
  Varnhold::Manager::VipDataManager* vip_ = nullptr;
  std::vector<std::string> journal_;
};

TEST_P(GiftDialogTemplatesTest, StarsReadyTheGiftsUnderTheirMarksAndATapClaimsOnce) {
  // The score is set before the track is opened, so the gift states are already in place on the
  // opened dialog.
  vip_->SetScoreSave(100);
  DialogSubscriptionGift& track = Open<DialogSubscriptionGift>();
  // The sizes are asserted first because the loops below index slots 0 to 5 without a further
  // check.
  ASSERT_EQ(track.normalGiftTabs.size(), 6U);
  ASSERT_EQ(track.vipGiftTabs.size(), 6U);
  ASSERT_EQ(track.ScoreCheckPoints().size(), 6U);
  // The marks stand where the menu button's table expects them.
  for (std::size_t slot = 0; slot < 6; ++slot) {
    EXPECT_NEAR(track.ScoreCheckPoints()[slot], Varnhold::Dialog::GiftTrackProgress::MenuCheckPoints()[slot], 0.01F);
  }
  for (std::size_t slot = 0; slot < 6; ++slot) {
    // With 100 stars, slots 0, 1 and 2 are ready and slots 3, 4 and 5 are not. The normal and the
    // VIP row follow the same marks.
    const State expected = slot < 3 ? State::Ready : State::NotReady;
    EXPECT_EQ(track.normalGiftTabs[slot]->CurrentState(), expected) << slot;
    EXPECT_EQ(track.vipGiftTabs[slot]->CurrentState(), expected) << slot;
  }
  EXPECT_EQ(track.scoreText->GetText(), "100");
  // Only the first five characters are compared, so the check does not depend on the exact second.
  EXPECT_EQ(track.resetTimeText->GetText().substr(0, 5), "11:59") << "twelve hours less the frames since opening";
  ExpectOnScreen(track);
  Shoot("track");

  const auto& gift = track.vipGiftTabs[1]->CurrentInfo();
  // The claim is measured in coins below, so the test stops here if this slot holds another kind
  // of reward.
  ASSERT_EQ(gift.rewardType, Engine::Strategy::Subscription::RewardType::Gold);
  // The balance is taken just before the claim, so the checks compare the difference and do not
  // depend on the starting sum.
  const std::int32_t coins = store_->Coins();
  Tap(CentreOf(*track.vipGiftTabs[1]));
  Frames(6);
  auto* prompt = stage::SceneManager::Main().FindFirstObjectOfType<DialogSubscriptionDouble>();
  ASSERT_NE(prompt, nullptr) << "the built-in switch offers to double the gift";
  ExpectOnScreen(*prompt);
  Shoot("double_offer");
  // Two taps follow each other with no Frames call between them; the gift's amount must still be
  // added once.
  Tap(CentreOf(*prompt->buttonClaim));
  Tap(CentreOf(*prompt->buttonClaim));
  Frames(8);
  EXPECT_EQ(store_->Coins(), coins + gift.amount) << "claimed as it is, once";
  // The same gift is tapped again after its claim: no new prompt may appear and the balance must
  // stay where it was.
  Tap(CentreOf(*track.vipGiftTabs[1]));
  Frames(6);
  EXPECT_EQ(stage::SceneManager::Main().FindFirstObjectOfType<DialogSubscriptionDouble>(), nullptr)
      << "a claimed gift offers nothing more";
  EXPECT_EQ(store_->Coins(), coins + gift.amount);
  EXPECT_EQ(track.vipGiftTabs[1]->CurrentState(), State::Claimed);
  // The normal gift in the same slot stays ready, which shows that the two rows are claimed
  // separately.
  EXPECT_EQ(track.normalGiftTabs[1]->CurrentState(), State::Ready);
  EXPECT_EQ(Count("conversion conversion_gift_from_subcription_vip"), 1);
  // The claim has to reach the saved data as well as the tab: slot 1 of the VIP row, marked as
  // claimed.
  EXPECT_NE(vip_->GiftDataSave().find(R"({"index":1,"isVip":true,"claimed":true})"), std::string::npos);
  Frames(10);
  Shoot("track_claimed");

  track.ShowInformation();
  Frame();
  Shoot("track_information");
  EXPECT_FALSE(log_.Sink().Contains("Could not load texture"));
}

TEST_P(GiftDialogTemplatesTest, TheDoublePromptShowsTheGiftAndTakesOneChoice) {
  DialogSubscriptionDouble& prompt = Open<DialogSubscriptionDouble>();
  // The gift is put together by hand, with its icon from the same progress helper, so the prompt
  // can be tested without a track behind it.
  Varnhold::Dialog::RewardInfo info;
  info.rewardType = Engine::Strategy::Subscription::RewardType::Booster;
  info.boosterType = Engine::Strategy::BoosterType::Griffon;
  info.amount = 2;
  info.icon = Varnhold::Dialog::GiftTrackProgress::GetIcon(info.rewardType, info.amount, info.boosterType);
  prompt.UpdateIcon(info);
  int doubled = 0;
  int claimed = 0;
  prompt.OnDoubleClicked = [&] { ++doubled; };
  prompt.OnClaimClicked = [&] { ++claimed; };
  Frame();
  ExpectOnScreen(prompt);
  Shoot("double");
  // The handlers are called directly, one after the other with no frame between. The first choice
  // has to lock out the second, hence claimed 1 and doubled 0.
  prompt.OnClaimButtonClicked();
  prompt.OnOkButtonClicked();
  Frames(8);
  EXPECT_EQ(claimed, 1);
  EXPECT_EQ(doubled, 0);
}

TEST_P(GiftDialogTemplatesTest, TheTrackReadsInOtherLanguages) {
  stage::Localization::Main().SetLocale("ja");
  vip_->SetScoreSave(200);
  DialogSubscriptionGift& track = Open<DialogSubscriptionGift>();
  EXPECT_EQ(track.renewText->GetText(), "更新まで");
  Shoot("track_full_ja");
}

TEST_P(GiftDialogTemplatesTest, WithoutANetworkTheTrackGivesWayToANotice) {
  // The network goes off before the dialog is opened, because opening is the step under test. The
  // score of 200 does not change the expected outcome.
  stage::NetworkReachability::SimulateOffline(true);
  vip_->SetScoreSave(200);
  (void)Open<DialogSubscriptionGift>();
  // The missing display conversion in the journal is the sign that the track was not shown.
  EXPECT_EQ(Count("conversion conversion_display_subcriptions"), 0);
}

TEST_P(GiftDialogTemplatesTest, TheHourlyChainIsTakenFreeThenByVideoAndRenewsWithItsPeriod) {
  using Varnhold::Dialog::DialogHourlyReward;
  using SlotState = Varnhold::Manager::HourlyRewardSaveData::State;
  auto& hourly = ServiceLocator::Resolve<Varnhold::Manager::HourlyDataManager>();
  DialogHourlyReward& dialog = Open<DialogHourlyReward>();
  // The dialog must have one tab for each reward in the chain; the asserted sizes also guard the
  // indexing below.
  ASSERT_EQ(dialog.rewardTabs.size(), hourly.GetRewardInfos().size());
  EXPECT_EQ(dialog.rewardTabs[0]->CurrentState(), SlotState::FreeClaim);
  EXPECT_EQ(dialog.rewardTabs[1]->CurrentState(), SlotState::NotReady);
  // The countdown is read after 21 frames, by which time it has dropped under eight hours and
  // starts with "07:59".
  Frames(21);
  EXPECT_EQ(dialog.remainTimeText->GetText().substr(0, 5), "07:59");
  ExpectOnScreen(dialog);
  Shoot("hourly");

  const std::int32_t coins = store_->Coins();
  // The free button is tapped twice in a row, and the balance may rise by amountFreeClaim once.
  Tap(CentreOf(*dialog.rewardTabs[0]->freeButton));
  Tap(CentreOf(*dialog.rewardTabs[0]->freeButton));
  EXPECT_EQ(store_->Coins(), coins + hourly.GetRewardInfos()[0].amountFreeClaim) << "the free gift once";
  EXPECT_TRUE(dialog.rewardNotifyPanel->ActiveSelf());
  Shoot("hourly_notice");
  Tap(CentreOf(*dialog.rewardNotifyClose));
  EXPECT_FALSE(dialog.rewardNotifyPanel->ActiveSelf());
  // With the built-in wait of 0 minutes the video gift is on offer within a second, and saved.
  Frames(22);
  EXPECT_EQ(dialog.rewardTabs[0]->CurrentState(), SlotState::Ready);
  // The data is loaded again from the save before slot 0 is read, so a state held only in memory
  // would not pass.
  hourly.GetDataFromSaved();
  EXPECT_EQ(hourly.rewardSaveDatas()[0].state, SlotState::Ready);
  Open<DialogHourlyReward>().HideImmediately();
  Frame();

  // The reward of the video, arriving twice, pays once and opens the next slot.
  DialogHourlyReward& reopened = Open<DialogHourlyReward>();
  const auto& first = hourly.GetRewardInfos()[0];
  // The completion handler is called directly, in place of watching a video. The second call
  // repeats the same reward and must change nothing.
  reopened.OnWatchAdsCompleted(first);
  reopened.OnWatchAdsCompleted(first);
  // The starting balance dates from before the free gift, so the sum holds both payments:
  // amountFreeClaim from the earlier tap and amountFixed from the video.
  EXPECT_EQ(store_->Coins(), coins + first.amountFreeClaim + first.amountFixed);
  EXPECT_EQ(reopened.rewardTabs[0]->CurrentState(), SlotState::Claimed);
  EXPECT_EQ(reopened.rewardTabs[1]->CurrentState(), SlotState::FreeClaim);
  // The reminder is removed once, although the completion arrived twice.
  EXPECT_EQ(Count("remove 5"), 1);
  Frames(4);
  Tap(CentreOf(*reopened.rewardNotifyClose));
  Shoot("hourly_claimed");

  // The period ends while the dialog is open: slot 0 offers its video gift at once.
  clock_.Clock().Advance(8.0 * 3600.0);
  Frames(21);
  EXPECT_EQ(reopened.rewardTabs[0]->CurrentState(), SlotState::Ready);
  // Slot 1 had been opened by the claim in slot 0; the renewal takes that progress back as well.
  EXPECT_EQ(reopened.rewardTabs[1]->CurrentState(), SlotState::NotReady);
  EXPECT_GE(Count("hourly 8"), 1) << "the reminder of the next renewal";
  EXPECT_FALSE(log_.Sink().Contains("Could not load texture"));
}

// Each gift test runs once per entry of kScreenSizes, with its own fixture object and therefore an
// empty journal.
INSTANTIATE_TEST_SUITE_P(Screens, GiftDialogTemplatesTest, Testing::kScreenSizes, Testing::ScreenSizeName);

}  // namespace
}  // namespace Content::Dialogs
