/*
 * Drives the pause dialog through its button handlers and checks the callbacks gathered in order,
 * the sounds and events in the journal, and the state of the dialog's widgets. OpenPause installs
 * the callbacks, shows the dialog and runs its fade-in before a test touches it. A handler that
 * closes the dialog only starts the closing, so tests run more frames before they look at order,
 * where the did-hide action comes ahead of the chosen button's own.
 */
#include "Varnhold/Dialog/Battle/DialogPause.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "BattleDialogsWorld.h"
#include "Varnhold/Dialog/Menu/DialogLangue.h"
#include "game/Varnhold/Dialog/ShowNewDialog.h"

namespace Varnhold::Dialog::Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

class DialogPauseTest : public BattleDialogsTest {
 protected:

  // The pause dialog as the level scene opens it: the opener resumes on every way out.
  DialogPause& OpenPause() {
    DialogPause* dialog = DialogPause::Create();
    EXPECT_NE(dialog, nullptr);
    dialog->SetCallback({[this] { order.push_back("resume"); }, [this] { order.push_back("restart"); },
                         [this] { order.push_back("quit"); }});
    dialog->OnDidHide([this] { order.push_back("opener"); });
    dialog->Show(*canvas_);
    Frames(6);
    // Lines written while opening are dropped, so a test sees just what its own taps cause. The
    // order vector is not cleared here.
    journal_.clear();
    return *dialog;
  }

  std::vector<std::string> Lines(const std::string& prefix) const {
    std::vector<std::string> lines;
    for (const auto& line : journal_) {
      // Searching at position 0 alone makes this a starts-with test. The prefix "sound" therefore
      // matches "sound 7" as well as "sound on" and "sound off".
      if (line.rfind(prefix, 0) == 0) lines.push_back(line);
    }
    return lines;
  }

  std::vector<std::string> order;
};

TEST_F(DialogPauseTest, TheFirstWayOutWinsAndRunsAfterTheOpenersAction) {
  DialogPause& dialog = OpenPause();
  dialog.OnResumeButtonClicked();
  // No frame has run since the first tap, so these two taps reach a dialog that is still closing
  // and must be ignored.
  dialog.OnQuitButtonClicked();
  dialog.OnRestartButtonClicked();
  Frames(8);
  EXPECT_THAT(order, ElementsAre("opener", "resume"));
  EXPECT_THAT(Lines("track_click"), ElementsAre("track_click category=display_pause button_name=Resume Button"));
  EXPECT_THAT(Lines("track_play"), IsEmpty());
  EXPECT_FALSE(Showing<DialogPause>());
}

TEST_F(DialogPauseTest, QuitAndRestartReportTheirResultThenTheirAction) {
  struct Case {
    bool quit;
    const char* action;
    const char* result;
  };
  for (const Case& c : {Case{true, "quit", "play_quit"}, Case{false, "restart", "play_restart"}}) {
    // Both cases share the fixture's vector, so the "opener" and "quit" of the first pass would
    // otherwise still be there in the second.
    order.clear();
    DialogPause& dialog = OpenPause();
    if (c.quit) {
      dialog.OnQuitButtonClicked();
    } else {
      dialog.OnRestartButtonClicked();
    }
    Frames(8);
    EXPECT_THAT(order, ElementsAre("opener", c.action));
    EXPECT_TRUE(Logged(std::string("result=") + c.result)) << c.action;
    EXPECT_THAT(Lines("sound"), ElementsAre("sound 7"));
  }
}

TEST_F(DialogPauseTest, TheTutorialHasNoRestartLanguageOrTipsAndItsTitleIsLevelZero) {
  levels_->FinishLevel(6);
  DialogPause& campaign = OpenPause();
  EXPECT_EQ(campaign.pause->GetText(), "Level " + std::to_string(levels_->GetLastLevel()));
  EXPECT_TRUE(campaign.buttonRestart->GetObject().ActiveSelf());
  EXPECT_EQ(campaign.resume->GetText(), "Resume");
  // Hiding this way skips the fade and the did-hide action, so the first dialog is out of the way
  // before the tutorial flag changes.
  campaign.HideImmediately();

  levels_->SetIsPlayingTutorial(true);
  DialogPause& tutorial = OpenPause();
  EXPECT_EQ(tutorial.pause->GetText(), "Level 0");
  EXPECT_FALSE(tutorial.buttonRestart->GetObject().ActiveSelf());
  EXPECT_FALSE(tutorial.buttonLanguage->GetObject().ActiveSelf());
  EXPECT_FALSE(tutorial.boosterTipsToggle->GetObject().ActiveSelf());
  EXPECT_TRUE(tutorial.buttonQuit->GetObject().ActiveSelf());
}

TEST_F(DialogPauseTest, TurningSoundOffPlaysNoTapAndTurningItOnPlaysOne) {
  DialogPause& dialog = OpenPause();
  dialog.OnSoundButtonClicked();
  // The tap sound is "sound 7". It is missing when sound goes off and follows "sound on" when it
  // comes back, so the switch is set before the dialog decides on the tap.
  EXPECT_THAT(Lines("sound"), ElementsAre("sound off"));
  EXPECT_EQ(dialog.SoundImage->Sprite(), "Textures/Dialog/NewSound0");
  journal_.clear();
  dialog.OnSoundButtonClicked();
  EXPECT_THAT(Lines("sound"), ElementsAre("sound on", "sound 7"));
  EXPECT_EQ(dialog.SoundImage->Sprite(), "Textures/Dialog/NewSound1");
}

TEST_F(DialogPauseTest, TheTipsSwitchIsStoredAndTheLanguageButtonLeavesTheBattleRunning) {
  boosters_->SetEnableRecommend(false);
  DialogPause& dialog = OpenPause();
  EXPECT_FALSE(dialog.boosterTipsTick->ActiveSelf());
  EXPECT_THAT(Lines("track_click"), IsEmpty()) << "reading the stored switch is no tap";
  dialog.boosterTipsToggle->SetIsOn(true);
  EXPECT_TRUE(boosters_->EnableRecommend());
  EXPECT_TRUE(dialog.boosterTipsTick->ActiveSelf());
  EXPECT_THAT(journal_, Contains("track_click category=display_settings button_name=Enable Booster Tips On"));

  dialog.OnLanguageButtonClicked();
  Frames(8);
  // Choosing a language runs none of the three callbacks; only the did-hide action reports.
  EXPECT_THAT(order, ElementsAre("opener")) << "the opener resumes the battle behind the picker";
  EXPECT_TRUE(Showing<DialogLangue>());
  EXPECT_THAT(order, Not(Contains("quit")));
}

}  // namespace
}  // namespace Varnhold::Dialog::Testing
