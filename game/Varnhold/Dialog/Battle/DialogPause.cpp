/*
 * Wires the pause menu's controls when the dialog is made, then fills its captions and switches
 * when it starts. Resume, restart and quit share Leave, which takes a lock, reports the click,
 * queues the opener's action for after the fade and hides the dialog. The music, sound and
 * booster-tips controls act in place and leave the dialog open. The language button opens the
 * picker and then hides the dialog without going through Leave.
 */
#include "Varnhold/Dialog/Battle/DialogPause.h"

#include <functional>
#include <utility>

#include "Varnhold/Analytics/AnalyticsController.h"
#include "Varnhold/Dialog/Menu/MenuClicks.h"
#include "Varnhold/Dialog/Menu/SettingsSwitches.h"
#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/locale/Localization.h"

namespace Varnhold::Dialog {

using Manager::ServiceLocator;

namespace {


// The handlers capture a raw this, so the dialog's liveness goes in with each of them. A control
// absent from the template is left unwired.
void Connect(const stage::Handle<stage::Button>& button, std::function<void()> action, stage::Liveness life) {
  if (button) button->onClick.Connect(std::move(action), std::move(life));
}

void Caption(const stage::Handle<stage::Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

// Switches the whole object that carries the component, not just the component.
template <typename T>
void SetShown(const stage::Handle<T>& component, bool shown) {
  if (component) component->GetObject().SetActive(shown);
}

}  // namespace

void DialogPause::OnCreate() {
  Dialog::OnCreate();
  Connect(buttonResume, [this] { OnResumeButtonClicked(); }, Life());
  Connect(buttonRestart, [this] { OnRestartButtonClicked(); }, Life());
  Connect(buttonQuit, [this] { OnQuitButtonClicked(); }, Life());
  Connect(buttonMusic, [this] { OnMusicButtonClicked(); }, Life());
  Connect(buttonSound, [this] { OnSoundButtonClicked(); }, Life());
  Connect(buttonLanguage, [this] { OnLanguageButtonClicked(); }, Life());
  Connect(boosterTipsButton, [this] { OnBoosterTipsButtonClicked(); }, Life());
  Connect(boosterTipsCloseButton, [this] { OnBoosterTipsCloseButtonClicked(); }, Life());
  if (boosterTipsToggle) boosterTipsToggle->onValueChanged.Connect([this](bool on) { OnToggleBoosterTips(on); }, Life());
}

void DialogPause::OnStart() { Init(); }

void DialogPause::Init() {
  ShowBoosterTips(boosterTipsToggle, boosterTipsTick, boosterTipsPopup);
  const auto& levels = ServiceLocator::Resolve<Manager::LevelStoreManager>();
  // Decides both which controls disappear and the number in the title: with a last level of 7, the
  // title is translated with 0 in the tutorial and with 7 otherwise.
  const bool tutorial = levels.IsPlayingTutorial();
  if (tutorial) {
    SetShown(buttonRestart, false);
    SetShown(boosterTipsToggle, false);
    SetShown(buttonLanguage, false);
  }
  auto& locale = stage::Localization::Main();
  // The translation is outside text: the formatter leaves a placeholder it cannot fill as it is.
  Caption(pause, locale.Translate("level", tutorial ? 0 : levels.GetLastLevel()));
  Caption(resume, locale.Translate("resume"));
  Caption(restart, locale.Translate("restart"));
  Caption(quit, locale.Translate("quit"));
  ShowMusicSwitch(MusicImage);
  ShowSoundSwitch(SoundImage);
}

// A null playResult means no play event is sent, as for resume. The lock is not released again, so
// later taps on any of the three do nothing.
void DialogPause::Leave(const std::string& buttonName, const char* playResult, const std::function<void()>& action) {
  if (lockButton_) return;
  lockButton_ = true;
  TrackClick(Category(), buttonName);
  if (playResult != nullptr) Analytics::AnalyticsController::GetInstance().TrackEventPlay(playResult);
  PlayTap();
  // Queued before Hide because a dialog without a canvas group finishes hiding inside that call
  // and would miss an action added afterwards.
  if (action) AddDidHide(action);
  Hide();
}

void DialogPause::OnResumeButtonClicked() { Leave("Resume Button", nullptr, pauseCallback_.Resume); }

void DialogPause::OnRestartButtonClicked() { Leave("Restart Button", "play_restart", pauseCallback_.Restart); }

void DialogPause::OnQuitButtonClicked() { Leave("Quit Button", "play_quit", pauseCallback_.Quit); }

void DialogPause::OnMusicButtonClicked() { FlipMusic(Category(), MusicImage); }

void DialogPause::OnSoundButtonClicked() { FlipSound(Category(), SoundImage); }

void DialogPause::OnLanguageButtonClicked() {
  OpenLanguagePicker(Category(), Canvas());
  // The opener's did-hide action resumes the battle behind the picker.
  Hide();
}

void DialogPause::OnToggleBoosterTips(bool on) { SetBoosterTips("display_settings", on, boosterTipsTick); }

void DialogPause::OnBoosterTipsButtonClicked() {
  // Reported under display_settings, as the toggle is, and not under this dialog's own category.
  TrackClick("display_settings", "Booster Tips Button");
  if (boosterTipsPopup) boosterTipsPopup->SetActive(true);
}

void DialogPause::OnBoosterTipsCloseButtonClicked() {
  if (boosterTipsPopup) boosterTipsPopup->SetActive(false);
}

}  // namespace Varnhold::Dialog
