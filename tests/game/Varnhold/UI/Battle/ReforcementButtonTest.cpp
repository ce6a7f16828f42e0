/*
 * Checks the battle button that offers reinforcements once the statue is badly hurt and takes gems
 * or a watched video for them. SetUp() brings the button to the point where the offer is showing,
 * then empties the journal, so each test starts from the same state. What follows is recorded in
 * that one journal, and Battle() narrows it to pauses, resumes and outcomes so that their order
 * can be compared. The price and the switch for the choice dialog come from remote config texts,
 * which a test sets before it taps.
 */
#include "Varnhold/UI/Battle/ReforcementButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Content/Dialogs/Battle/InBattleDialogTemplates.h"
#include "Engine/Components/Health.h"
#include "Varnhold/Dialog/Battle/DialogBuyReinforcements.h"
#include "Varnhold/Manager/Ads/AdsResult.h"
#include "Varnhold/Manager/Config/NullConfigManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "BattleOfferWorld.h"
#include "stage/core/Object.h"

namespace Varnhold::UI {
namespace {

using Manager::AdsResult;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ReforcementButtonTest : public Testing::BattleOfferTest {
 protected:
  void AddTemplates(std::vector<stage::Handle<const stage::Object>>& templates) override {
    Content::Dialogs::RegisterInBattleDialogTemplates();
    for (const auto& dialog : Content::Dialogs::InBattleDialogTemplates()) templates.push_back(dialog);
  }
  void SetUp() override {
    BattleOfferTest::SetUp();
    auto config = std::make_unique<Manager::NullConfigManager>();
    Manager::ConfigDefaults::Register(*config);
    // The raw pointer is taken before the move. Moving the unique_ptr leaves the object where it
    // is, so the tests can keep changing the config after the locator has become its owner.
    remote_ = config.get();
    Manager::ServiceLocator::Register<Manager::NullConfigManager>(std::move(config));
    statue_ = &stage::Object::Create("Statue").AddComponent<Engine::Components::Health>();
    statue_->SetMaxHealth(100.0F);
    stage::Object& object = stage::Object::Create("Reinforcements");
    button_ = &object.AddComponent<ReforcementButton>();
    button_->button = &object.AddChild("Call");
    button_->button->SetActive(false);
    button_->canvasDialog = canvas_;
    button_->pauseBattle = PauseJournal();
    button_->openGemShop = [this] { journal_.push_back("gem shop"); };
    button_->InitReforcement(*statue_, {[this](const std::vector<ReforcementInfo>&) { journal_.push_back("called"); },
                                        [this] { journal_.push_back("hide ads"); }});
    Frame();
    // 60 of 100 leaves 40, below the half-health mark, so the offer is already showing when a test
    // body begins.
    statue_->TakeDamage(60.0F);
    // Drops what the setup and the first blow recorded; otherwise the exact lists expected from
    // Battle() could hold entries the test did not cause.
    journal_.clear();
  }
  // The member is wrapped in braces to make a whole config text, so an empty member gives "{}", a
  // config without the key.
  void SetPrice(const std::string& member) { remote_->SetDefaultString("general_config", "{" + member + "}"); }
  void SetPopup(const std::string& member) { remote_->SetDefaultString("function_config", "{" + member + "}"); }
  // The call tapped with the choice switched on: the choice dialog, faded in.
  Dialog::DialogBuyReinforcements& Choose() {
    button_->OnReinforcementsClicked();
    Frames(10);
    auto* dialog = stage::SceneManager::Main().FindFirstObjectOfType<Dialog::DialogBuyReinforcements>();
    EXPECT_NE(dialog, nullptr);
    return *dialog;
  }
  [[nodiscard]] std::vector<std::string> Battle() const { return BattleOfferTest::Battle({"called", "gem shop"}); }

  Manager::NullConfigManager* remote_ = nullptr;
  Engine::Components::Health* statue_ = nullptr;
  ReforcementButton* button_ = nullptr;
};

TEST_F(ReforcementButtonTest, TheCallShowsAtTheFirstBlowBelowHalfHealthAndOnce) {
  EXPECT_TRUE(button_->IsShowing());
  journal_.clear();
  // 40 - 5 = 35 is still below half, so the mark is not crossed a second time. The 50 that follows
  // is more than the 35 left, which fells the statue.
  statue_->TakeDamage(5.0F);
  EXPECT_TRUE(journal_.empty()) << "a second blow changes nothing";
  statue_->TakeDamage(50.0F);
  EXPECT_FALSE(button_->IsShowing()) << "a fallen statue takes the call away";
}

TEST_F(ReforcementButtonTest, ARemotePriceOfZeroOrLessIsTheBuiltInPrice) {
  struct Case {
    std::string member;
    std::int32_t price;
  };
  // Missing, zero and negative values all end at 12, and only the positive 20 replaces it. Price()
  // follows each new config text without a new button being made.
  for (const Case& c : {Case{"", 12}, Case{"\"gems_for_reinforcements\":0", 12},
                        Case{"\"gems_for_reinforcements\":-5", 12}, Case{"\"gems_for_reinforcements\":20", 20}}) {
    SetPrice(c.member);
    EXPECT_EQ(ReforcementButton::Price(), c.price) << c.member;
  }
}

TEST_F(ReforcementButtonTest, GemsEqualToThePriceCallTheReinforcementsAndLeaveNone) {
  SetPrice("\"gems_for_reinforcements\":15");
  store_->SetGems(15);
  // True takes the gem path. The balance equals the price, so the comparison has to let 15 pay for
  // 15.
  button_->OnDialogBuyClicked(true);
  EXPECT_EQ(store_->Gems(), 0);
  // The battle resumes before the callback runs, so the reinforcements arrive in a battle that is
  // moving again.
  EXPECT_THAT(Battle(), ElementsAre("pause", "resume", "called"));
  EXPECT_TRUE(button_->Activated(WhomShowButton::Status));
  EXPECT_FALSE(button_->IsShowing());
}

TEST_F(ReforcementButtonTest, TooFewGemsTakeNothingAndLeadToTheGemShopWithTheCallStillThere) {
  SetPrice("\"gems_for_reinforcements\":15");
  // One gem short of the price, the closest balance that must still be refused.
  store_->SetGems(14);
  button_->OnDialogBuyClicked(true);
  EXPECT_THAT(journal_, Contains(HasSubstr("track_not_enough_gem")));
  // The battle stays paused for as long as the message is open. The gem shop follows only when the
  // message is closed, and after the resume.
  EXPECT_THAT(Battle(), ElementsAre("pause"));
  CloseMessage();
  EXPECT_THAT(Battle(), ElementsAre("pause", "resume", "gem shop"));
  EXPECT_EQ(store_->Gems(), 14);
  EXPECT_TRUE(button_->IsShowing());
  EXPECT_FALSE(button_->Activated(WhomShowButton::Status));
}

TEST_F(ReforcementButtonTest, AWatchedVideoCallsOnceAndACancelledOneResumesOnItsMessage) {
  SetPopup("\"reinforcement_popup\":0");
  button_->OnReinforcementsClicked();
  // The second tap comes while the first request is still unanswered and must be dropped.
  button_->OnReinforcementsClicked();
  Frames(10);
  EXPECT_EQ(ads_->shows, 1) << "one request at a time";
  ads_->Answer(AdsResult::ShowCancel);
  Frames(10);
  // A cancelled video ends in a message, and it is closing that message, not the cancel itself,
  // that resumes the battle.
  EXPECT_THAT(Battle(), ElementsAre("pause"));
  CloseMessage();
  EXPECT_THAT(Battle(), ElementsAre("pause", "resume"));
  EXPECT_TRUE(button_->IsShowing());

  journal_.clear();
  // The same button is used again to show that a cancelled request does not block the next one.
  button_->OnReinforcementsClicked();
  Frames(10);
  ads_->Answer(AdsResult::ShowSuccess);
  Frames(2);
  EXPECT_THAT(Battle(), ElementsAre("pause", "resume", "called"));
  EXPECT_THAT(journal_, Contains("conversion conversion_reward_ad_reinforcement"));
  EXPECT_FALSE(button_->IsShowing());
}

TEST_F(ReforcementButtonTest, WithoutThePopupSwitchTheCallGoesStraightToTheVideo) {
  // The values 0 and 2 and a config without the member all skip the dialog. Choose() gets its
  // dialog without any SetPopup() call, so the config as registered by SetUp() behaves differently
  // from an empty one.
  for (const char* member : {"\"reinforcement_popup\":0", "\"reinforcement_popup\":2", ""}) {
    SetPopup(member);
    button_->OnReinforcementsClicked();
    Frames(10);
    EXPECT_EQ(stage::SceneManager::Main().FindFirstObjectOfType<Dialog::DialogBuyReinforcements>(), nullptr) << member;
    // Each pass is cancelled and its message closed, so that the next tap is not swallowed by a
    // pending request. That is why three passes add up to three shows.
    ads_->Answer(AdsResult::ShowCancel);
    Frames(10);
    CloseMessage();
  }
  EXPECT_EQ(ads_->shows, 3);
}

TEST_F(ReforcementButtonTest, InTheChoiceOnlyTheFirstTapCountsAndRunsOnceTheBattleHasResumed) {
  // Exactly enough for one purchase at the built-in price, so the gem choice ends at a balance of
  // 0.
  store_->SetGems(ReforcementButton::kDefaultPrice);
  Dialog::DialogBuyReinforcements& dialog = Choose();
  EXPECT_EQ(dialog.gemsText->GetText(), "12");
  EXPECT_THAT(Battle(), ElementsAre("pause"));
  dialog.OnGemsButtonClicked();
  // These taps land before any frame has passed since the gem choice. The video, the close and a
  // new call must all be ignored, or a second outcome would show in the journal.
  dialog.OnAdsButtonClicked();
  dialog.OnCloseButtonClicked();
  button_->OnReinforcementsClicked();
  Frames(10);
  // The first pause and resume belong to the choice dialog, the second pair to the gem purchase
  // that starts after it.
  EXPECT_THAT(Battle(), ElementsAre("pause", "resume", "pause", "resume", "called"));
  EXPECT_EQ(store_->Gems(), 0);
  EXPECT_EQ(ads_->shows, 0);
  EXPECT_EQ(stage::SceneManager::Main().FindFirstObjectOfType<Dialog::DialogBuyReinforcements>(), nullptr);
}

TEST_F(ReforcementButtonTest, ClosingTheChoiceResumesAndKeepsTheCallAndAVideoChoiceCallsOnce) {
  Choose().OnCloseButtonClicked();
  Frames(10);
  EXPECT_THAT(Battle(), ElementsAre("pause", "resume"));
  EXPECT_TRUE(button_->IsShowing());

  journal_.clear();
  Choose().OnAdsButtonClicked();
  // The video is requested only after the dialog has closed and the battle has resumed, so more
  // frames pass here than after a plain close.
  Frames(20);
  EXPECT_EQ(ads_->shows, 1);
  ads_->Answer(AdsResult::ShowSuccess);
  Frames(2);
  EXPECT_THAT(Battle(), ElementsAre("pause", "resume", "pause", "resume", "called"));
}

}  // namespace
}  // namespace Varnhold::UI
