/*
 * Turns the prompt's buttons and the outside tap into one outcome. The handlers share the
 * isClicked flag: the first choice sets it and later taps return early. An accepted button choice
 * hides the prompt, and the opener's callback runs from the did-hide hook, not from the tap
 * itself.
 */
#include "Varnhold/Dialog/Gift/DialogSubscriptionDouble.h"

#include "stage/locale/Localization.h"

namespace Varnhold::Dialog {

void DialogSubscriptionDouble::OnCreate() {
  Dialog<DialogSubscriptionDouble>::OnCreate();
  if (descriptionText) descriptionText->SetText(stage::Localization::Main().Translate("double_subcription"));
  if (buttonOK) {
    // Not before the show fade has ended: a tap during it would start a video half seen.
    buttonOK->SetInteractable(false);
    buttonOK->onClick.Connect([this] { OnOkButtonClicked(); }, Life());
    OnDidShow([this] {
      if (buttonOK) buttonOK->SetInteractable(true);
    });
  }
  if (buttonClaim) buttonClaim->onClick.Connect([this] { OnClaimButtonClicked(); }, Life());
  if (buttonClose) buttonClose->onClick.Connect([this] { OnCloseButtonCliced(); }, Life());
}

void DialogSubscriptionDouble::UpdateIcon(const RewardInfo& info) {
  if (!icon) return;
  icon->Init(info);
  icon->UpdateState(State::Ready);
}

bool DialogSubscriptionDouble::Choose(std::function<void()> then) {
  if (isClicked) return false;
  isClicked = true;
  if (then) {
    // Registered before Hide(), so the hook is in place however soon the hiding ends. The close
    // button passes nullptr and registers nothing.
    OnDidHide([then = std::move(then)] {
      if (then) then();
    });
  }
  Hide();
  return true;
}

void DialogSubscriptionDouble::OnOkButtonClicked() { (void)Choose(OnDoubleClicked); }
void DialogSubscriptionDouble::OnClaimButtonClicked() { (void)Choose(OnClaimClicked); }
void DialogSubscriptionDouble::OnCloseButtonCliced() { (void)Choose(nullptr); }
// Shares the isClicked gate with Choose() but leaves the closing to the base handler, so neither
// callback is queued.
void DialogSubscriptionDouble::OnClickOutSide() {
  if (isClicked) return;
  isClicked = true;
  Dialog<DialogSubscriptionDouble>::OnClickOutSide();
}

}  // namespace Varnhold::Dialog
