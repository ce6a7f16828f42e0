// The dialogs over a running battle on a real offscreen screen, at the reference size and on a
// wide phone: every field wired, the windows inside the screen, the buttons taking taps, and the
// texts in another language.
#include "Content/Dialogs/Battle/InBattleDialogTemplates.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Content/Dialogs/Menu/MenuDialogTemplates.h"
#include "Varnhold/Dialog/Battle/DialogBeginGame.h"
#include "Varnhold/Dialog/Battle/DialogBeginGamePvP.h"
#include "Varnhold/Dialog/Battle/DialogBuyReinforcements.h"
#include "Varnhold/Dialog/Battle/DialogReinforcements.h"
#include "Varnhold/Dialog/Battle/DialogLostConnectionPVP.h"
#include "Varnhold/Dialog/Battle/DialogNewTroop.h"
#include "Varnhold/Dialog/Battle/DialogPause.h"
#include "Varnhold/Dialog/Battle/DialogSkipTutorial.h"
#include "Varnhold/Manager/Audio/DefaultAudioManager.h"
#include "Varnhold/Manager/PlayerData/DefaultBoosterStoreManager.h"
#include "Varnhold/Manager/PlayerData/DefaultLevelStoreManager.h"
#include "game/Content/DialogScreenFixture.h"
#include "stage/core/SceneManager.h"
#include "stage/locale/Localization.h"

namespace Content::Dialogs {
namespace {

using Varnhold::Dialog::DialogBeginGame;
using Varnhold::Dialog::DialogPause;
using Varnhold::Manager::ServiceLocator;

// The fixture joins the menu templates to the in-battle ones and seeds the saved progress that the
// pause dialog displays. Sizes, taps and scene handling come from the shared base.
class InBattleDialogTemplatesTest : public Testing::SizedDialogScreenTest {
 protected:
  void SetUp() override {
    StartSized([] {
      RegisterMenuDialogTemplates();
      RegisterInBattleDialogTemplates();
      auto templates = InBattleDialogTemplates();
      for (const auto& dialog : MenuDialogTemplates()) templates.push_back(dialog);
      return templates;
    });
  }
  void RegisterServices() override {
    // The audio manager goes to the locator directly, which takes ownership through the
    // unique_ptr. The two store managers below go through RegisterStarted, which also hands back a
    // reference to configure.
    ServiceLocator::Register<Varnhold::Manager::DefaultAudioManager>(
        std::make_unique<Varnhold::Manager::DefaultAudioManager>(data_));
    RegisterStarted<Varnhold::Manager::DefaultBoosterStoreManager>(data_);
    // The pause title depends on this level: changing the 11 also changes the text expected in the
    // pause test.
    RegisterStarted<Varnhold::Manager::DefaultLevelStoreManager>(data_, *config_).FinishLevel(11);
  }
  void Shoot(const std::string& name) { ShootSized("in_battle_dialog_" + name); }
};

TEST_P(InBattleDialogTemplatesTest, ThePauseDialogIsWiredAndItsButtonsAnswerTaps) {
  DialogPause& pause = Open<DialogPause>();
  EXPECT_TRUE(pause.canvasGroup && pause.pause && pause.resume && pause.restart && pause.quit && pause.dialog &&
              pause.MusicImage && pause.SoundImage && pause.buttonResume && pause.buttonRestart && pause.buttonQuit &&
              pause.buttonMusic && pause.buttonSound && pause.buttonLanguage && pause.boosterTipsToggle &&
              pause.boosterTipsTick && pause.boosterTipsPopup && pause.boosterTipsButton &&
              pause.boosterTipsCloseButton);
  ExpectOnScreen(pause);
  // RegisterServices finished level 11, so the title names the one after it: 11 + 1 = 12.
  EXPECT_EQ(pause.pause->GetText(), "Level 12");
  Shoot("pause");
  Tap(CentreOf(*pause.buttonSound));
  EXPECT_EQ(pause.SoundImage->Sprite(), "Textures/Dialog/NewSound0");
  Tap(CentreOf(*pause.boosterTipsButton));
  EXPECT_TRUE(pause.boosterTipsPopup->ActiveSelf());
  // The tips popup is closed again before the resume tap, so it is not open over the dialog when
  // that tap lands.
  Tap(CentreOf(*pause.boosterTipsCloseButton));
  Tap(CentreOf(*pause.buttonResume));
  // The dialog is gone once its hide has run, so its lock is read at the tap.
  EXPECT_TRUE(pause.LockButton());
  // Do not use the pause reference after these frames. The Japanese half opens a dialog of its own
  // for that reason.
  Frames(8);

  stage::Localization::Main().SetLocale("ja");
  DialogPause& translated = Open<DialogPause>();
  // This shows that the label left English without pinning the Japanese wording, so a reworded
  // translation does not break the test.
  EXPECT_NE(translated.resume->GetText(), "Resume");
  Shoot("pause_ja");
}

TEST_P(InBattleDialogTemplatesTest, TheBeginGameBannerShowsTheModeAndItsGoal) {
  DialogBeginGame& banner = Open<DialogBeginGame>();
  auto& locale = stage::Localization::Main();
  // The setters chain, and both texts are in place before DoOpen is called.
  banner.SetTitle(locale.Translate("defense_mode")).SetDescription(locale.Translate("survive_attack"));
  banner.DoOpen();
  EXPECT_TRUE(banner.canvasGroup && banner.paper && banner.title && banner.description);
  ExpectOnScreen(banner);
  Frame();
  Shoot("begin_game");
  // The point lies near a corner, away from the banner itself. The result is then looked up
  // through the scene manager, because the banner reference cannot be used once the dialog is
  // gone.
  Tap({10.0F, 10.0F});
  Frames(8);
  EXPECT_EQ(stage::SceneManager::Main().FindFirstObjectOfType<DialogBeginGame>(), nullptr)
      << "a tap beside the banner starts the battle";
}

TEST_P(InBattleDialogTemplatesTest, TheOnlineBannerShowsTheGoalThenTheWaitAndItsWayOutInEveryLanguage) {
  using Varnhold::Dialog::DialogBeginGamePvP;
  auto& locale = stage::Localization::Main();
  // Twelve locales run inside one test, so each pass has to open its own banner and remove it at
  // the end.
  for (const std::string language : {"en", "de", "fr", "id", "it", "ja", "ko", "pt", "ru", "tr", "vi", "zh"}) {
    locale.SetLocale(language);
    DialogBeginGamePvP& banner = Open<DialogBeginGamePvP>();
    // An ASSERT is needed here because exitBtn and title are dereferenced below; a failure ends
    // the whole loop, not just the current language.
    ASSERT_TRUE(banner.canvasGroup && banner.title && banner.description && banner.paper && banner.leftHand &&
                banner.rightHand && banner.exitBtn && banner.outside);
    EXPECT_FALSE(banner.exitBtn->ActiveSelf()) << "the way out waits for its timer";
    banner.SetTitle(locale.Translate("destroy_enemy_statue")).SetDescription("");
    ExpectOnScreen(banner);
    Frame();
    if (language == "en") Shoot("begin_game_pvp");
    // Ready replaces the goal with the waiting text. The check below compares the title with the
    // translation of kWaitTitle in the current locale, so no wording is repeated here for each
    // language.
    banner.Ready();
    banner.exitBtn->SetActive(true);  // as the timer does
    EXPECT_EQ(banner.title->GetText(), locale.Translate(DialogBeginGamePvP::kWaitTitle));
    // The comparison above would also pass if a locale lacked the text and Translate returned the
    // English one. This check catches that for the eleven other languages; English itself is
    // exempt.
    EXPECT_TRUE(language == "en" || banner.title->GetText() != "Waiting for the opponent...") << language;
    Frame();
    if (language == "en" || language == "ru" || language == "ja") Shoot("begin_game_pvp_waiting_" + language);
    // The banner is destroyed and a frame run before the next locale, so banners do not pile up
    // over the twelve passes.
    banner.GetObject().Destroy();
    Frame();
  }
}

TEST_P(InBattleDialogTemplatesTest, TheReinforcementChoiceShowsThePriceAndTakesTheFirstTap) {
  using Varnhold::Dialog::DialogBuyReinforcements;
  auto& choice = Open<DialogBuyReinforcements>();
  EXPECT_TRUE(choice.canvasGroup && choice.gemsText && choice.buttonGems && choice.buttonAds && choice.buttonClose);
  ExpectOnScreen(choice);
  EXPECT_EQ(choice.gemsText->GetText(), "12");
  Shoot("buy_reinforcements");
  // It starts as false, so the final check passes only if the callback ran and reported the gem
  // choice. A callback that never ran, or one that passed false, fails it.
  bool gems = false;
  choice.SetOnDialogBuyCallback([&gems](bool chosen) { gems = chosen; });
  Tap(CentreOf(*choice.buttonGems));
  // The click state is read right after the tap, because the dialog has left the scene by the end
  // of the 8 frames that follow.
  EXPECT_TRUE(choice.IsClicked());
  Frames(8);
  EXPECT_TRUE(gems);
  EXPECT_EQ(stage::SceneManager::Main().FindFirstObjectOfType<DialogBuyReinforcements>(), nullptr);
}

TEST_P(InBattleDialogTemplatesTest, TheEnemysReinforcementWarningReadsInTheLanguageAndTakesNoTaps) {
  using Varnhold::Dialog::DialogReinforcements;
  // The locale is set before opening, so the warning is built in German from the start.
  stage::Localization::Main().SetLocale("de");
  auto& warning = Open<DialogReinforcements>();
  EXPECT_EQ(warning.warning->GetText(), stage::Localization::Main().Translate("warning"));
  // The warning title above is matched exactly against its translation; this sentence is only
  // required to differ from the English one.
  EXPECT_NE(warning.call_reinforcements->GetText(), "The enemy has called reinforcements!");
  Shoot("reinforcements_warning");
  // The tap goes to the middle of the warning text, then the same 8 frames pass in which the other
  // dialogs here close. This one must still be in the scene.
  Tap(CentreOf(*warning.warning));
  Frames(8);
  EXPECT_NE(stage::SceneManager::Main().FindFirstObjectOfType<DialogReinforcements>(), nullptr);
}

TEST_P(InBattleDialogTemplatesTest, TheSkipQuestionAsksInTheLanguageAndTakesOneAnswer) {
  using Varnhold::Dialog::DialogSkipTutorial;
  stage::Localization::Main().SetLocale("fr");
  auto& question = Open<DialogSkipTutorial>();
  ASSERT_TRUE(question.canvasGroup && question.buttonYes && question.buttonNo);
  ExpectOnScreen(question);
  Shoot("skip_tutorial_fr");
  // Both callbacks append to one string, so the number and the order of answers are visible. If
  // the second tap were accepted too, the result would be "noyes".
  std::string answers;
  question.SetYesNoClicked([&answers] { answers += "yes"; }, [&answers] { answers += "no"; });
  // Both buttons are tapped with no Frames call in between, so the second tap comes before the
  // closing is given its 8 frames. The first answer has to win.
  Tap(CentreOf(*question.buttonNo));
  Tap(CentreOf(*question.buttonYes));
  EXPECT_EQ(answers, "no");
  Frames(8);
  EXPECT_EQ(stage::SceneManager::Main().FindFirstObjectOfType<DialogSkipTutorial>(), nullptr);
}

TEST_P(InBattleDialogTemplatesTest, TheLostConnectionNoticeSaysWhyAndOffersTheWayHome) {
  using Varnhold::Dialog::DialogLostConnectionPVP;
  auto& notice = Open<DialogLostConnectionPVP>();
  ASSERT_TRUE(notice.canvasGroup && notice.buttonPlay);
  ExpectOnScreen(notice);
  Shoot("lost_connection");
}

TEST_P(InBattleDialogTemplatesTest, TheNewTroopShowcaseShowsTheUnitAtWorkAndClosesOnItsButton) {
  using Varnhold::Dialog::DialogNewTroop;
  using ::Engine::Entities::EntityType;
  // One pass of the loop: the locale to set, the unit to show and the screenshot name, which also
  // labels failures.
  struct Case {
    const char* locale;
    EntityType kind;
    const char* shot;
  };
  for (const Case& c : {Case{"en", EntityType::Giant, "new_troop_giant"}, Case{"de", EntityType::Archer, "new_troop_de"}}) {
    // The trace adds the screenshot name to failure messages, which tells the Giant pass from the
    // Archer pass.
    SCOPED_TRACE(c.shot);
    stage::Localization::Main().SetLocale(c.locale);
    auto& troop = Open<DialogNewTroop>();
    ASSERT_TRUE(troop.canvasGroup && troop.skeletonGraphic && troop.nameText && troop.detailText && troop.buttonClose);
    // The unit is chosen after the dialog opens, so the skeleton is checked for validity after
    // Init and not before.
    troop.Init(c.kind);
    ASSERT_TRUE(troop.skeletonGraphic->Valid()) << "the unit's skeleton loads";
    ExpectOnScreen(troop);
    // The frames give the unit's animation time to move on before the picture is taken.
    Frames(12);
    Shoot(c.shot);
    Tap(CentreOf(*troop.buttonClose));
    Frames(8);
    // The closing is checked inside the loop, so the second pass starts with no showcase from the
    // first left in the scene.
    EXPECT_EQ(stage::SceneManager::Main().FindFirstObjectOfType<DialogNewTroop>(), nullptr);
  }
}

// Each test above runs once per entry of kScreenSizes, so locale changes and saved progress have
// to work from a fresh SetUp each time.
INSTANTIATE_TEST_SUITE_P(Screens, InBattleDialogTemplatesTest, Testing::kScreenSizes, Testing::ScreenSizeName);

}  // namespace
}  // namespace Content::Dialogs
