// The pause dialog of a battle: resume, restart or quit (one of them only), the music and sound
// switches, the booster-tips switch with its help, and the way to the language picker. It only
// reports: each way out runs the opener's action from the did-hide list, after the opener's own.
#pragma once

#include <string>

#include "Varnhold/Dialog/Battle/PauseCallback.h"
#include "Varnhold/Dialog/Common/Dialog.h"
#include "stage/core/Handle.h"
#include "stage/core/Object.h"
#include "stage/ui/Button.h"
#include "stage/ui/Image.h"
#include "stage/ui/RectTransform.h"
#include "stage/ui/Text.h"
#include "stage/ui/Toggle.h"

namespace Varnhold::Dialog {

class DialogPause final : public stage::ComponentOf<DialogPause, Dialog<DialogPause>> {
 public:
  // Set in the template: the title and the three captions, then the controls. The buttons and
  // the toggle are wired when the dialog is made.
  stage::Handle<stage::Text> pause;
  stage::Handle<stage::Text> resume;
  stage::Handle<stage::Text> restart;
  stage::Handle<stage::Text> quit;
  stage::Handle<stage::RectTransform> dialog;
  stage::Handle<stage::Image> MusicImage;
  stage::Handle<stage::Image> SoundImage;
  stage::Handle<stage::Button> buttonResume;
  stage::Handle<stage::Button> buttonRestart;
  stage::Handle<stage::Button> buttonQuit;
  stage::Handle<stage::Button> buttonMusic;
  stage::Handle<stage::Button> buttonSound;
  stage::Handle<stage::Button> buttonLanguage;
  stage::Handle<stage::Toggle> boosterTipsToggle;
  stage::Handle<stage::Object> boosterTipsTick;
  stage::Handle<stage::Object> boosterTipsPopup;
  stage::Handle<stage::Button> boosterTipsButton;
  stage::Handle<stage::Button> boosterTipsCloseButton;

  [[nodiscard]] std::string Category() const override { return "display_pause"; }
  void SetCallback(const PauseCallback& callback) { pauseCallback_ = callback; }
  [[nodiscard]] bool LockButton() const { return lockButton_; }

  // The switches as stored, the tutorial's reduced set, the title and captions; no click sent.
  void Init();
  void OnResumeButtonClicked();
  void OnRestartButtonClicked();
  void OnQuitButtonClicked();
  void OnMusicButtonClicked();
  void OnSoundButtonClicked();
  void OnLanguageButtonClicked();
  void OnToggleBoosterTips(bool on);
  void OnBoosterTipsButtonClicked();
  void OnBoosterTipsCloseButtonClicked();

 protected:
  [[nodiscard]] std::string Screen() const override { return "display_pause"; }
  void OnCreate() override;
  void OnStart() override;

 private:
  // The first of resume, restart and quit wins: its click, its result event, the tap, and its
  // action after the opener's once hidden.
  void Leave(const std::string& buttonName, const char* playResult, const std::function<void()>& action);

  PauseCallback pauseCallback_;
  bool lockButton_ = false;
};

}  // namespace Varnhold::Dialog
