// The choice of how to call the reinforcements: for the gem price or for a video. Only the first
// tap counts (a choice or the close button); a choice acts from the did-hide list, after the
// opener's own actions, so the battle has resumed before it runs.
#pragma once

#include <functional>
#include <string>

#include "Varnhold/Dialog/Common/Dialog.h"
#include "stage/core/Handle.h"
#include "stage/ui/Button.h"
#include "stage/ui/Text.h"

namespace Varnhold::Dialog {

class DialogBuyReinforcements final
    : public stage::ComponentOf<DialogBuyReinforcements, Dialog<DialogBuyReinforcements>> {
 public:
  // Set in the template: the price, and the buttons wired when the dialog is made.
  stage::Handle<stage::Text> gemsText;
  stage::Handle<stage::Button> buttonGems;
  stage::Handle<stage::Button> buttonAds;
  stage::Handle<stage::Button> buttonClose;

  [[nodiscard]] std::string Category() const override { return "display_reinforcement"; }
  // true: gems, false: a video.
  void SetOnDialogBuyCallback(std::function<void(bool)> action) { OnDialogBuyClicked = std::move(action); }
  [[nodiscard]] bool IsClicked() const { return isClicked_; }

  void OnGemsButtonClicked() { Choose(true); }
  void OnAdsButtonClicked() { Choose(false); }
  // Hides without a choice.
  void OnCloseButtonClicked();

 protected:
  [[nodiscard]] std::string Screen() const override { return "display_reinforcement"; }
  void OnCreate() override;

 private:
  void Choose(bool gems);

  std::function<void(bool)> OnDialogBuyClicked;
  bool isClicked_ = false;
};

}  // namespace Varnhold::Dialog
