// The level-failed dialog: troop offers for the next battle, bought with gems or a video, and the
// ways on: retry (when the coins pay for the level), the upgrade screen or the main menu. It
// closes only through those buttons.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Varnhold/Dialog/Battle/DefeatedButton.h"
#include "Varnhold/Dialog/Common/Dialog.h"
#include "stage/core/Handle.h"
#include "stage/ui/Button.h"
#include "stage/ui/Text.h"

namespace Varnhold::Dialog {

class DialogDefeated : public stage::ComponentOf<DialogDefeated, Dialog<DialogDefeated>> {
 public:
  static constexpr const char* kScreen = "display_level_fail";
  static constexpr std::int32_t MinusStar = 5;
  static constexpr std::int32_t kOfferGems = 15;

  // Set in the template.
  stage::Handle<stage::Text> tryAgain;
  stage::Handle<stage::Text> retry;
  stage::Handle<stage::Text> upgradeText;
  std::vector<stage::Handle<DefeatedButton>> defeatedButtons;
  stage::Handle<stage::Object> buttonUpgrade;
  stage::Handle<stage::Object> buttonHome;
  stage::Handle<stage::Button> buttonRetry;

  virtual void SetGoToLobbyCallback(std::function<void()> /*callback*/) {}

  // The home button at level 1, the upgrade button at every other level.
  void SetButtonHome(std::int32_t level);
  void SetOnRetryCallback(std::function<void()> callback) { _retryCallback = std::move(callback); }
  void SetUpgradeCallback(std::function<void()> callback) { _upgradeCallback = std::move(callback); }
  void SetHomeCallback(std::function<void()> callback) { _homeCallback = std::move(callback); }
  void ShowCanvasDefeated(stage::Canvas& canvas) { Show(canvas); }

  void OnRetryButtonClicked();
  void OnUpgradeButtonClicked();
  void OnHomeButtonClicked();
  void OnPayButtonClicked(DefeatedButton& button);
  void OnAdsButtonClicked(DefeatedButton& button);
  void ShowNoVideoDialog(const std::string& textId, std::function<void()> didHide = nullptr);
  // The result is chosen only through the dialog's buttons.
  void OnClickOutSide() override {}

 protected:
  [[nodiscard]] std::string Screen() const override { return kScreen; }
  [[nodiscard]] std::string Category() const override { return kScreen; }
  void OnCreate() override;
  void OnStart() override;

 private:
  void Init();
  // Hides and then runs `callback`, once for all three ways on.
  void Leave(const std::function<void()>& callback);
  void GetReward(DefeatedButton& button);

  std::function<void()> _upgradeCallback;
  std::function<void()> _homeCallback;
  std::function<void()> _retryCallback;
  bool _lockButton = false;
};

}  // namespace Varnhold::Dialog
