#include "Varnhold/Dialog/Menu/DialogSettings.h"

#include <functional>
#include <string>
#include <utility>

#include "Varnhold/Dialog/Menu/DialogLangue.h"
#include "Varnhold/Dialog/Menu/MenuClicks.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/PlayerData/BoosterStoreManager.h"
#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "Varnhold/Manager/PlayerRecord/ModuleTracking.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/base/Format.h"
#include "stage/core/Application.h"

namespace Varnhold::Dialog {

using Manager::ServiceLocator;

namespace {

Manager::AudioManager& Audio() { return ServiceLocator::Resolve<Manager::AudioManager>(); }
Manager::BoosterStoreManager& Boosters() { return ServiceLocator::Resolve<Manager::BoosterStoreManager>(); }

void Connect(const stage::Handle<stage::Button>& button, std::function<void()> action, stage::Liveness life) {
  if (button) button->onClick.Connect(std::move(action), std::move(life));
}

}  // namespace

std::string DialogSettings::SwitchSprite(const char* sprite, bool on) {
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
  Manager::Module::Tracking().TrackConversion("conversion_display_settings");
}

void DialogSettings::Init() {
  const bool tips = Boosters().EnableRecommend();
  if (boosterTipsToggle) boosterTipsToggle->SetIsOnWithoutNotify(tips);
  if (boosterTipsTick) boosterTipsTick->SetActive(tips);
  if (boosterTipsPopup) boosterTipsPopup->SetActive(false);
  UpdateMusicButton();
  UpdateSoundButton();
  if (m_Version) m_Version->SetText(stage::Application::VersionName());
}

void DialogSettings::UpdateMusicButton() {
  if (m_MusicImage) m_MusicImage->SetSprite(SwitchSprite(kMusicSprite, Audio().MusicEnabled()));
}

void DialogSettings::UpdateSoundButton() {
  if (m_SoundImage) m_SoundImage->SetSprite(SwitchSprite(kSoundSprite, Audio().SoundEnabled()));
}

void DialogSettings::OnLanguageButtonClicked() {
  TrackClick(Category(), "Language Button");
  PlayTap();
  if (DialogLangue* picker = DialogLangue::Create()) {
    picker->Init([] {});
    if (stage::Canvas* canvas = Canvas()) picker->Show(*canvas);
  }
  Hide();
}

void DialogSettings::OnMusicButtonClicked() {
  TrackClick(Category(), "Music Button");
  PlayTap();
  Audio().SetMusicEnabled(!Audio().MusicEnabled());
  UpdateMusicButton();
}

void DialogSettings::OnSoundButtonClicked() {
  TrackClick(Category(), "Sound Button");
  Audio().SetSoundEnabled(!Audio().SoundEnabled());
  // The tap is heard only when the switch has just turned sound on.
  if (Audio().SoundEnabled()) PlayTap();
  UpdateSoundButton();
}

void DialogSettings::OnToggleBoosterTips(bool on) {
  TrackClick(Category(), std::string("Enable Booster Tips ") + (on ? "On" : "Off"));
  if (boosterTipsTick) boosterTipsTick->SetActive(on);
  Boosters().SetEnableRecommend(on);
}

void DialogSettings::OnBoosterTipsButtonClicked() {
  TrackClick(Category(), "Booster Tips Button");
  if (boosterTipsPopup) boosterTipsPopup->SetActive(true);
}

void DialogSettings::OnBoosterTipsCloseButtonClicked() {
  if (boosterTipsPopup) boosterTipsPopup->SetActive(false);
}

}  // namespace Varnhold::Dialog
