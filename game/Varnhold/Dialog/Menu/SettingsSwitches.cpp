/*
 * Reads and writes the music, sound and booster-tips settings through their services and caches
 * nothing here. The Show functions paint the stored state onto the widgets they are given. The
 * Flip functions and SetBoosterTips send the click event, change the setting and bring the widget
 * in line with it. Each widget handle is checked before use, so a dialog may leave one unset.
 */
#include "Varnhold/Dialog/Menu/SettingsSwitches.h"

#include "Varnhold/Dialog/Menu/DialogLangue.h"
#include "Varnhold/Dialog/Menu/DialogSettings.h"
#include "Varnhold/Dialog/Menu/MenuClicks.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/PlayerData/BoosterStoreManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"

namespace Varnhold::Dialog {

using Manager::ServiceLocator;

namespace {

Manager::AudioManager& Audio() { return ServiceLocator::Resolve<Manager::AudioManager>(); }

}  // namespace

void ShowMusicSwitch(const stage::Handle<stage::Image>& image) {
  if (image) image->SetSprite(DialogSettings::SwitchSprite(DialogSettings::kMusicSprite, Audio().MusicEnabled()));
}

void ShowSoundSwitch(const stage::Handle<stage::Image>& image) {
  if (image) image->SetSprite(DialogSettings::SwitchSprite(DialogSettings::kSoundSprite, Audio().SoundEnabled()));
}

void ShowBoosterTips(const stage::Handle<stage::Toggle>& toggle, const stage::Handle<stage::Object>& tick,
                     const stage::Handle<stage::Object>& popup) {
  const bool tips = ServiceLocator::Resolve<Manager::BoosterStoreManager>().EnableRecommend();
  // Set without notifying, because filling the toggle is not a player's choice: its change
  // listeners would otherwise run as if it had been clicked.
  if (toggle) toggle->SetIsOnWithoutNotify(tips);
  if (tick) tick->SetActive(tips);
  if (popup) popup->SetActive(false);
}

void FlipMusic(const std::string& category, const stage::Handle<stage::Image>& image) {
  TrackClick(category, "Music Button");
  PlayTap();
  Audio().SetMusicEnabled(!Audio().MusicEnabled());
  // Reads the setting back from the service instead of assuming the flip, so the sprite shows what
  // is really held there.
  ShowMusicSwitch(image);
}

void FlipSound(const std::string& category, const stage::Handle<stage::Image>& image) {
  TrackClick(category, "Sound Button");
  Audio().SetSoundEnabled(!Audio().SoundEnabled());
  // The tap is heard only when the switch has just turned sound on.
  if (Audio().SoundEnabled()) PlayTap();
  ShowSoundSwitch(image);
}

void SetBoosterTips(const std::string& category, bool on, const stage::Handle<stage::Object>& tick) {
  TrackClick(category, std::string("Enable Booster Tips ") + (on ? "On" : "Off"));
  if (tick) tick->SetActive(on);
  ServiceLocator::Resolve<Manager::BoosterStoreManager>().SetEnableRecommend(on);
}

void OpenLanguagePicker(const std::string& category, stage::Canvas* canvas) {
  TrackClick(category, "Language Button");
  PlayTap();
  if (DialogLangue* picker = DialogLangue::Create()) {
    // The picker is given a callback that does nothing, and gets it before it is shown.
    picker->Init([] {});
    if (canvas != nullptr) picker->Show(*canvas);
  }
}

}  // namespace Varnhold::Dialog
