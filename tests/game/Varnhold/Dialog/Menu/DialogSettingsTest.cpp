/*
 * Drives the settings dialog through its buttons and toggle, and compares the journal of clicks,
 * sounds and switches line by line, so an extra or misplaced line fails a test. OpenSettings
 * clears the journal once the dialog is shown, which leaves just the lines of the test's own taps.
 * The booster inventory is shared with the dialog: it gives the toggle its first state and
 * receives the changes.
 */
#include "Varnhold/Dialog/Menu/DialogSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MenuDialogsWorld.h"
#include "Varnhold/Dialog/Menu/DialogLangue.h"
#include "stage/core/Application.h"

namespace Varnhold::Dialog::Testing {
namespace {

using ::testing::ElementsAre;

// The tap sound's journal line; its place among the other lines is part of what the tests check.
constexpr const char* kTap = "sound 7";

class DialogSettingsTest : public MenuDialogsTest {
 protected:
  DialogSettings& OpenSettings() {
    DialogSettings& settings = Open<DialogSettings>();
    journal_.clear();
    return settings;
  }
  static std::string Click(const std::string& button) {
    return "track_click category=display_settings button_name=" + button;
  }
};

TEST_F(DialogSettingsTest, OpeningShowsTheSwitchesAndVersionAndSendsOnlyTheConversion) {
  // The stored value is set before the dialog exists, because the toggle takes its state from it
  // on opening. Doing so must not count as a user's change: the journal below holds the conversion
  // line and no toggle click.
  boosters_->SetEnableRecommend(false);
  stage::Application::SetVersionName("2.4.1");
  DialogSettings* settings = DialogSettings::Create();
  ASSERT_NE(settings, nullptr);
  journal_.clear();
  settings->Show(*canvas_);
  Frames(6);
  EXPECT_THAT(journal_, ElementsAre("conversion conversion_display_settings"));
  EXPECT_FALSE(settings->boosterTipsToggle->IsOn());
  EXPECT_FALSE(settings->boosterTipsTick->ActiveSelf());
  EXPECT_FALSE(settings->boosterTipsPopup->ActiveSelf());
  EXPECT_EQ(settings->m_MusicImage->Sprite(), "Textures/Dialog/NewMusic1");
  EXPECT_EQ(settings->m_SoundImage->Sprite(), "Textures/Dialog/NewSound1");
  EXPECT_EQ(settings->m_Version->GetText(), "2.4.1");
}

TEST_F(DialogSettingsTest, MusicTapsThenInvertsAndItsSpriteFollows) {
  DialogSettings& settings = OpenSettings();
  settings.musicButton->onClick.Raise();
  // The tap comes before the music switches. The sprite name ends in 0 for off and 1 for on.
  EXPECT_THAT(journal_, ElementsAre(Click("Music Button"), kTap, "music off"));
  EXPECT_EQ(settings.m_MusicImage->Sprite(), "Textures/Dialog/NewMusic0");
  settings.musicButton->onClick.Raise();
  EXPECT_EQ(settings.m_MusicImage->Sprite(), "Textures/Dialog/NewMusic1");
}

TEST_F(DialogSettingsTest, TheSoundSwitchTapsOnlyWhenItTurnsSoundOn) {
  DialogSettings& settings = OpenSettings();
  settings.soundButton->onClick.Raise();
  EXPECT_THAT(journal_, ElementsAre(Click("Sound Button"), "sound off"));
  EXPECT_EQ(settings.m_SoundImage->Sprite(), "Textures/Dialog/NewSound0");
  journal_.clear();
  settings.soundButton->onClick.Raise();
  // The tap follows "sound on", since before that line the sound is still off. Turning the sound
  // off leaves no tap line at all.
  EXPECT_THAT(journal_, ElementsAre(Click("Sound Button"), "sound on", kTap));
  EXPECT_EQ(settings.m_SoundImage->Sprite(), "Textures/Dialog/NewSound1");
}

TEST_F(DialogSettingsTest, TheBoosterTipsToggleSendsItsNewStateAndStoresIt) {
  boosters_->SetEnableRecommend(true);
  DialogSettings& settings = OpenSettings();
  ASSERT_TRUE(settings.boosterTipsToggle->IsOn());
  // Changing the toggle from code runs the same handler as a tap. The button name carries the new
  // state, so true to false sends "Off".
  settings.boosterTipsToggle->SetIsOn(false);
  EXPECT_THAT(journal_, ElementsAre(Click("Enable Booster Tips Off")));
  EXPECT_FALSE(boosters_->EnableRecommend());
  EXPECT_FALSE(settings.boosterTipsTick->ActiveSelf());
  journal_.clear();
  settings.boosterTipsToggle->SetIsOn(true);
  EXPECT_THAT(journal_, ElementsAre(Click("Enable Booster Tips On")));
  EXPECT_TRUE(boosters_->EnableRecommend());
  EXPECT_TRUE(settings.boosterTipsTick->ActiveSelf());
}

TEST_F(DialogSettingsTest, TheHelpPopUpOpensWithAClickAndClosesWithout) {
  DialogSettings& settings = OpenSettings();
  settings.boosterTipsButton->onClick.Raise();
  EXPECT_TRUE(settings.boosterTipsPopup->ActiveSelf());
  settings.boosterTipsCloseButton->onClick.Raise();
  EXPECT_FALSE(settings.boosterTipsPopup->ActiveSelf());
  // Two buttons were pressed but one line is left: closing the pop-up reports nothing, and neither
  // button plays the tap sound.
  EXPECT_THAT(journal_, ElementsAre(Click("Booster Tips Button")));
}

TEST_F(DialogSettingsTest, TheLanguageButtonReplacesTheSettingsByThePicker) {
  DialogSettings& settings = OpenSettings();
  // The handle can tell that the dialog is gone; the plain reference must not be used once the
  // frames below have run.
  const stage::Handle<DialogSettings> handle(&settings);
  settings.languageButton->onClick.Raise();
  EXPECT_THAT(journal_, ElementsAre(Click("Language Button"), kTap));
  Frames(8);
  EXPECT_FALSE(handle);
  const auto pickers = canvas_->GetObject().GetComponentsInChildren<DialogLangue>(true);
  ASSERT_EQ(pickers.size(), 1U);
  EXPECT_EQ(pickers[0]->langue->GetText(), "Language");
}

}  // namespace
}  // namespace Varnhold::Dialog::Testing
