// The settings of the main menu: music and sound switches, the booster-tips switch with its help
// pop-up, the version, and the way to the language picker.
#pragma once

#include <string>

#include "Varnhold/Dialog/Common/Dialog.h"
#include "stage/core/Handle.h"
#include "stage/core/Object.h"
#include "stage/ui/Button.h"
#include "stage/ui/Image.h"
#include "stage/ui/Text.h"
#include "stage/ui/Toggle.h"

namespace Varnhold::Dialog {

class DialogSettings final : public stage::ComponentOf<DialogSettings, Dialog<DialogSettings>> {
 public:
  static constexpr const char* kMusicSprite = "Textures/Dialog/NewMusic";
  static constexpr const char* kSoundSprite = "Textures/Dialog/NewSound";

  // Set in the template; the buttons and the toggle are wired when the dialog is made.
  stage::Handle<stage::Image> m_MusicImage;
  stage::Handle<stage::Image> m_SoundImage;
  stage::Handle<stage::Text> m_Version;
  stage::Handle<stage::Toggle> boosterTipsToggle;
  stage::Handle<stage::Object> boosterTipsTick;
  stage::Handle<stage::Object> boosterTipsPopup;
  stage::Handle<stage::Button> musicButton;
  stage::Handle<stage::Button> soundButton;
  stage::Handle<stage::Button> languageButton;
  stage::Handle<stage::Button> boosterTipsButton;
  stage::Handle<stage::Button> boosterTipsCloseButton;
  stage::Handle<stage::Button> buttonClose;

  [[nodiscard]] std::string Category() const override { return "display_settings"; }
  // "Textures/Dialog/NewMusic1" while on, "...0" while off.
  [[nodiscard]] static std::string SwitchSprite(const char* sprite, bool on);

  // Reads the switches without sending a click: setting the toggle here must not count as a tap.
  void Init();
  void UpdateMusicButton();
  void UpdateSoundButton();
  void OnLanguageButtonClicked();
  void OnMusicButtonClicked();
  void OnSoundButtonClicked();
  void OnToggleBoosterTips(bool on);
  void OnBoosterTipsButtonClicked();
  void OnBoosterTipsCloseButtonClicked();

 protected:
  [[nodiscard]] std::string Screen() const override { return "display_settings"; }
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace Varnhold::Dialog
