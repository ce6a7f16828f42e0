// The banner that opens an online battle: the goal over the held battle while both devices get
// ready. A moment after it is set up it says this device is ready and tells the battle scene,
// which tells the server; if the opponent never comes, an exit button offers the way out.
#pragma once

#include <functional>
#include <string>

#include "Varnhold/Dialog/Common/Dialog.h"
#include "stage/core/Handle.h"
#include "stage/ui/Button.h"
#include "stage/ui/RectTransform.h"
#include "stage/ui/Text.h"

namespace Varnhold::Dialog {

class DialogBeginGamePvP final : public stage::ComponentOf<DialogBeginGamePvP, Dialog<DialogBeginGamePvP>> {
 public:
  static constexpr double kExitButtonSeconds = 10.0;
  static constexpr float kReadyMinSeconds = 0.5F;
  static constexpr float kReadyMaxSeconds = 3.0F;
  static constexpr const char* kExitScreen = "display_pvp_playing";
  static constexpr const char* kWaitTitle = "wait_opponent_ready";

  // Set in the template.
  stage::Handle<stage::Text> title;
  stage::Handle<stage::Text> description;
  stage::Handle<stage::RectTransform> paper;
  stage::Handle<stage::RectTransform> leftHand;
  stage::Handle<stage::RectTransform> rightHand;
  // Hidden until the exit timer shows it; its button calls Exit.
  stage::Handle<stage::Object> exitBtn;
  // The backdrop's button: a tap beside the banner.
  stage::Handle<stage::Button> outside;

  DialogBeginGamePvP& SetTitle(const std::string& text);
  DialogBeginGamePvP& SetDescription(const std::string& text);
  // Stores `action` and starts both timers on real time, whatever the game's time scale: the exit
  // button after ten seconds, Ready after half a second to three. A player may tap the banner away
  // before then: the ready news still reaches `action`, since the battle waits for it.
  void SetOnReadyCallBack(std::function<void()> action);
  void SetOnExitCallBack(std::function<void()> action) { onExit_ = std::move(action); }
  // The title says the device waits for its opponent, then `onReady` runs.
  void Ready();
  void Exit();
  // The fade-in is over: from now on a tap outside closes the banner.
  void DoOpen() { didOpen_ = true; }
  void DoClose() { Hide(); }
  void OnClickOutSide() override;
  [[nodiscard]] bool DidOpen() const { return didOpen_; }

 protected:
  [[nodiscard]] std::string Screen() const override { return "display_begin_game"; }
  void OnCreate() override;

 private:
  bool didOpen_ = false;
  std::function<void()> onReady_;
  std::function<void()> onExit_;
};

}  // namespace Varnhold::Dialog
