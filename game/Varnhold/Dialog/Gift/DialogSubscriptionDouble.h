// The prompt before a gift-track claim: double the gift by watching a video, or take it as it is.
// One choice per prompt; closing it (button or outside tap) takes nothing.
#pragma once

#include <functional>
#include <string>

#include "Varnhold/Dialog/Common/Dialog.h"
#include "Varnhold/Dialog/Gift/SubscriptionGiftTab.h"
#include "stage/core/Handle.h"
#include "stage/ui/Button.h"
#include "stage/ui/Text.h"

namespace Varnhold::Dialog {

class DialogSubscriptionDouble final : public stage::ComponentOf<DialogSubscriptionDouble, Dialog<DialogSubscriptionDouble>> {
 public:
  // Set in the template.
  stage::Handle<SubscriptionGiftTab> icon;
  stage::Handle<stage::Text> descriptionText;
  stage::Handle<stage::Button> buttonOK;
  stage::Handle<stage::Button> buttonClaim;
  stage::Handle<stage::Button> buttonClose;

  // Set by the opener; each runs once the prompt has hidden.
  std::function<void()> OnDoubleClicked;
  std::function<void()> OnClaimClicked;

  void UpdateIcon(const RewardInfo& info);
  void OnOkButtonClicked();
  void OnClaimButtonClicked();
  void OnCloseButtonCliced();
  void OnClickOutSide() override;

 protected:
  [[nodiscard]] std::string Screen() const override { return "display_subscription_double"; }
  void OnCreate() override;

 private:
  // Hides the prompt and runs `then` once it is gone; false when a choice was made already.
  bool Choose(std::function<void()> then);

  bool isClicked = false;
};

}  // namespace Varnhold::Dialog
