// The level-completed dialog: the coins and gift-track stars won, a video that pays both a second
// time, and the next button. It closes only through next or the paid video, so a won battle is
// never left paused behind nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Varnhold/Dialog/Common/Dialog.h"
#include "stage/core/Handle.h"
#include "stage/tween/Sequence.h"
#include "stage/ui/Button.h"
#include "stage/ui/RectTransform.h"
#include "stage/ui/ShineEffect.h"
#include "stage/ui/Text.h"

namespace Varnhold::Dialog {

class DialogVictory : public stage::ComponentOf<DialogVictory, Dialog<DialogVictory>> {
 public:
  static constexpr const char* kScreen = "display_level_completed";
  // A battle of at most this many whole minutes earns the larger star score.
  static constexpr std::int32_t kFastMinutes = 4;
  static constexpr std::int32_t kFastStars = 30;
  static constexpr std::int32_t kSlowStars = 20;
  static constexpr std::int32_t kUpgradePoints = 4;

  // Set in the template.
  stage::Handle<stage::RectTransform> adsButton;
  stage::Handle<stage::Text> next_level;
  stage::Handle<stage::RectTransform> dialog;
  stage::Handle<stage::Text> CoinsText;
  stage::Handle<stage::Text> StarsText;
  stage::Handle<stage::Text> AdsCoinText;
  stage::Handle<stage::Text> AdsStarText;
  stage::Handle<stage::Text> pointText;
  stage::Handle<stage::ShineEffect> shiny;
  stage::Handle<stage::Button> nextButton;

  // Run after the dialog has hidden; set by the scene.
  std::function<void()> nextLevelCallback;
  // One tap at a time on the next and video buttons.
  bool LockButton = false;
  std::int32_t starScore = 0;

  virtual void Init();
  // Fills the texts from the coins won and the battle's length, measured on the steady clock
  // from `startSeconds`, and adds the stars to the gift track.
  virtual void UpdateInfo(std::int32_t coins, double startSeconds);
  virtual void OnAdsButtonClicked();
  virtual void GetReward();
  virtual void SetGoToLobbyCallback(std::function<void()> /*callback*/) {}

  void SetOnNextLevelCallback(std::function<void()> callback) { nextLevelCallback = std::move(callback); }
  void OnNextLevelClicked();
  void ShowNoVideoDialog(const std::string& textId);
  // The result is chosen only through the dialog's buttons.
  void OnClickOutSide() override {}
  // The stars a battle of `seconds` earns.
  [[nodiscard]] static std::int32_t StarsForSeconds(double seconds);

 protected:
  [[nodiscard]] std::string Screen() const override { return kScreen; }
  [[nodiscard]] std::string Category() const override { return kScreen; }
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  stage::Sequence _sequence;
  stage::Sequence pulse_;
};

}  // namespace Varnhold::Dialog
