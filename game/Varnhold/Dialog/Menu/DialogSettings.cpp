/*
 * Connects the settings controls to the shared switch functions and shows their present values.
 * Handlers are wired in OnCreate, and OnStart then fills in the looks through Init. The dialog
 * holds no copy of a setting: each handler passes its image or tick to a shared function, along
 * with Category() as the source of the click.
 */
#include "Varnhold/Dialog/Menu/DialogSettings.h"

#include <functional>
#include <string>
#include <utility>

#include "Varnhold/Dialog/Menu/MenuClicks.h"
#include "Varnhold/Dialog/Menu/SettingsSwitches.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "Varnhold/Manager/PlayerRecord/ModuleTracking.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/base/Format.h"
#include "stage/core/Application.h"

namespace Varnhold::Dialog {

using Manager::ServiceLocator;

namespace {


// A template may leave a button out; its action is then dropped. The liveness passed along ties
// the handler to the dialog, which the actions reach through a captured this.
void Connect(const stage::Handle<stage::Button>& button, std::function<void()> action, stage::Liveness life) {
  if (button) button->onClick.Connect(std::move(action), std::move(life));
}

}  // namespace

std::string DialogSettings::SwitchSprite(const char* sprite, bool on) {
  // The digit is appended to the sprite path, so each switch needs two sprites whose names differ
  // only in a final 0 or 1.
  return stage::Format("{0}{1}", sprite, on ? 1 : 0);
}

void DialogSettings::OnCreate() {
  Dialog::OnCreate();
  Connect(musicButton, [this] { OnMusicButtonClicked(); }, Life());
  Connect(soundButton, [this] { OnSoundButtonClicked(); }, Life());
  Connect(languageButton, [this] { OnLanguageButtonClicked(); }, Life());
  Connect(boosterTipsButton, [this] { OnBoosterTipsButtonClicked(); }, Life());
  Connect(boosterTipsCloseButton, [this] { OnBoosterTipsCloseButtonClicked(); }, Life());
  Connect(buttonClose, [this] { OnButtonCloseClicked(); }, Life());
  if (boosterTipsToggle) boosterTipsToggle->onValueChanged.Connect([this](bool on) { OnToggleBoosterTips(on); }, Life());
}

void DialogSettings::OnStart() {
  Init();
  // Sent from OnStart and not from Init, so calling Init again to refresh the switches does not
  // report another conversion.
  Manager::Module::Tracking().TrackConversion("conversion_display_settings");
}

void DialogSettings::Init() {
  ShowBoosterTips(boosterTipsToggle, boosterTipsTick, boosterTipsPopup);
  UpdateMusicButton();
  UpdateSoundButton();
  if (m_Version) m_Version->SetText(stage::Application::VersionName());
}

void DialogSettings::UpdateMusicButton() { ShowMusicSwitch(m_MusicImage); }

void DialogSettings::UpdateSoundButton() { ShowSoundSwitch(m_SoundImage); }

void DialogSettings::OnLanguageButtonClicked() {
  // The picker is opened first, while this dialog has yet to hide, and receives the canvas this
  // dialog is on.
  OpenLanguagePicker(Category(), Canvas());
  Hide();
}

void DialogSettings::OnMusicButtonClicked() { FlipMusic(Category(), m_MusicImage); }

void DialogSettings::OnSoundButtonClicked() { FlipSound(Category(), m_SoundImage); }

void DialogSettings::OnToggleBoosterTips(bool on) { SetBoosterTips(Category(), on, boosterTipsTick); }

void DialogSettings::OnBoosterTipsButtonClicked() {
  TrackClick(Category(), "Booster Tips Button");
  if (boosterTipsPopup) boosterTipsPopup->SetActive(true);
}

// Unlike opening the pop-up, closing it sends no click to tracking.
void DialogSettings::OnBoosterTipsCloseButtonClicked() {
  if (boosterTipsPopup) boosterTipsPopup->SetActive(false);
}

}  // namespace Varnhold::Dialog
