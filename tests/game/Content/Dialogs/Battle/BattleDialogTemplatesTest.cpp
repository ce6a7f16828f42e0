// The battle's result dialogs on a real offscreen screen, at the reference size and on a wide
// phone: every field wired, the windows inside the screen, the buttons taking taps, and the
// texts in another language.
#include "Content/Dialogs/Battle/BattleDialogTemplates.h"

#include <gtest/gtest.h>

#include <string>

#include "Content/SmallDialogTemplates.h"
#include "Varnhold/Dialog/Battle/DialogDefeated.h"
#include "Varnhold/Dialog/Battle/DialogDefeatedAnim.h"
#include "Varnhold/Dialog/Battle/DialogVictory.h"
#include "Varnhold/Dialog/Battle/DialogVictoryAnim.h"
#include "Varnhold/Dialog/Battle/DialogVictoryTutorial.h"
#include "Varnhold/Manager/PlayerData/BonusManager.h"
#include "Varnhold/Manager/PlayerData/DefaultLevelStoreManager.h"
#include "Varnhold/Manager/PlayerData/DefaultStoreManager.h"
#include "Varnhold/Manager/PlayerData/VipDataManager.h"
#include "game/Content/DialogScreenFixture.h"
#include "stage/base/Clock.h"
#include "stage/locale/Localization.h"

namespace Content::Dialogs {
namespace {

using Varnhold::Dialog::DialogDefeated;
using Varnhold::Dialog::DialogDefeatedAnim;
using Varnhold::Dialog::DialogVictory;
using Varnhold::Dialog::DialogVictoryAnim;
using Varnhold::Dialog::DialogVictoryTutorial;
using Varnhold::Manager::ServiceLocator;

// The shared base supplies StartSized, Open, Tap and Frames. This class adds the templates, the
// services with their starting state, a screenshot prefix and a fixed limit for the readability
// check.
class BattleDialogTemplatesTest : public Testing::SizedDialogScreenTest {
 protected:
  void SetUp() override {
    // The lambda registers both template sets and returns one list, the battle dialogs first and
    // the small dialogs appended after them.
    StartSized([] {
      RegisterSmallDialogTemplates();
      RegisterBattleDialogTemplates();
      auto templates = BattleDialogTemplates();
      for (const auto& dialog : SmallDialogTemplates()) templates.push_back(dialog);
      return templates;
    });
  }
  void RegisterServices() override {
    // The wallet starts at 40 gems, which is the balance the defeat test has when it taps a pay
    // button.
    RegisterStarted<Varnhold::Manager::DefaultStoreManager>(data_, *config_).SetGems(40);
    RegisterStarted<Varnhold::Manager::DefaultLevelStoreManager>(data_, *config_).Setlevel(3);
    RegisterStarted<Varnhold::Manager::VipDataManager>(data_);
    RegisterStarted<Varnhold::Manager::BonusManager>(data_);
  }
  void Shoot(const std::string& name) { ShootSized("battle_dialog_" + name); }
  // This one-parameter version hides the base method of the same name, so the base call has to be
  // qualified. Unqualified, the two-argument call would not compile.
  void ExpectReadable(const stage::Component& dialog) const { SizedDialogScreenTest::ExpectReadable(dialog, 0.2F); }
};

TEST_P(BattleDialogTemplatesTest, TheVictoryDialogShowsItsRewardsAndItsNextButtonTakesTheTap) {
  DialogVictory& victory = Open<DialogVictory>();
  EXPECT_TRUE(victory.canvasGroup && victory.adsButton && victory.next_level && victory.dialog && victory.CoinsText &&
              victory.StarsText && victory.AdsCoinText && victory.AdsStarText && victory.pointText && victory.shiny &&
              victory.nextButton);
  // The 120 passed here must come back doubled on the ad offer: 2 x 120 gives the "240" expected
  // from AdsCoinText below.
  victory.UpdateInfo(120, stage::Clocks::Monotonic().NowSeconds());
  int nexts = 0;
  // The callback counts its calls instead of setting a flag, so a single tap that fired it twice
  // would fail the check for 1.
  victory.SetOnNextLevelCallback([&nexts] { ++nexts; });
  Frames(14);
  ExpectReadable(victory);
  EXPECT_EQ(victory.next_level->GetText(), "Next Level");
  EXPECT_EQ(victory.AdsCoinText->GetText(), "240");
  Shoot("victory");
  Tap(CentreOf(*victory.nextButton));
  Frames(8);
  EXPECT_EQ(nexts, 1);
  // The pointer checks above cannot tell that an image failed to load, so the captured log is
  // searched for the message instead.
  EXPECT_FALSE(log_.Sink().Contains("Could not load texture"));
}

TEST_P(BattleDialogTemplatesTest, TheDefeatDialogShowsFourOffersAndAGemOfferTakesTheTap) {
  DialogDefeated& defeat = Open<DialogDefeated>();
  defeat.SetButtonHome(3);
  Frame();
  // This has to be an ASSERT, because defeatedButtons[2] and defeatedButtons[0] are indexed
  // further down.
  ASSERT_EQ(defeat.defeatedButtons.size(), 4U);
  for (const auto& offer : defeat.defeatedButtons) {
    // The pointers are asserted before description is dereferenced on the next check, so a missing
    // field ends the test instead of crashing it.
    ASSERT_TRUE(offer && offer->title && offer->description && offer->buttons && offer->bought && offer->payButton &&
                offer->adsButton);
    EXPECT_FALSE(offer->description->GetText().empty());
  }
  EXPECT_TRUE(defeat.tryAgain && defeat.retry && defeat.upgradeText && defeat.buttonUpgrade && defeat.buttonHome &&
              defeat.buttonRetry);
  ExpectReadable(defeat);
  Shoot("defeat");
  // The third offer is bought: its tap must bring the spearman bonus to 10 and switch on that
  // offer's own bought mark.
  Tap(CentreOf(*defeat.defeatedButtons[2]->payButton));
  EXPECT_EQ(ServiceLocator::Resolve<Varnhold::Manager::BonusManager>().BonusSpearman(), 10);
  EXPECT_TRUE(defeat.defeatedButtons[2]->bought->ActiveSelf());
  Shoot("defeat_bought");
  // The locale changes before the second dialog is opened, so the Japanese text is checked on a
  // dialog built in that language, not on one translated while open.
  stage::Localization::Main().SetLocale("ja");
  DialogDefeated& japanese = Open<DialogDefeated>();
  japanese.SetButtonHome(1);
  Frame();
  EXPECT_EQ(japanese.defeatedButtons[0]->description->GetText(), "次の戦いを鉱夫10人追加で開始");
  Shoot("defeat_ja");
  EXPECT_FALSE(log_.Sink().Contains("Could not load texture"));
}

TEST_P(BattleDialogTemplatesTest, TheResultBannersAndTheTutorialEndAreOnScreen) {
  DialogVictoryAnim& victory = Open<DialogVictoryAnim>();
  ExpectReadable(victory);
  Shoot("victory_anim");
  // Each banner is hidden before the next dialog opens, so that the screenshots show one result at
  // a time.
  victory.HideImmediately();
  DialogDefeatedAnim& defeat = Open<DialogDefeatedAnim>();
  ExpectReadable(defeat);
  Shoot("defeat_anim");
  defeat.HideImmediately();
  DialogVictoryTutorial& tutorial = Open<DialogVictoryTutorial>();
  EXPECT_TRUE(tutorial.headers[0] && tutorial.headers[1] && tutorial.rewardText && tutorial.nextButton);
  EXPECT_EQ(tutorial.lights.size(), 2U);
  // The test fills in the reward itself and runs a frame, so the layout check and the picture see
  // the text with a value in it.
  tutorial.rewardText->SetText("+50");
  Frame();
  ExpectReadable(tutorial);
  Shoot("victory_tutorial");
  EXPECT_FALSE(log_.Sink().Contains("Could not load texture"));
}

// A TEST_P body runs only through an instantiation. This one runs each test above once per entry
// of kScreenSizes and takes the name suffix from ScreenSizeName.
INSTANTIATE_TEST_SUITE_P(Screens, BattleDialogTemplatesTest, Testing::kScreenSizes, Testing::ScreenSizeName);

}  // namespace
}  // namespace Content::Dialogs
