/*
 * Shows the gem price and turns the first tap into a choice or a plain close. The click flag is
 * shared by all three buttons and isn't reset here, so one dialog gives at most one answer.
 */
#include "Varnhold/Dialog/Battle/DialogBuyReinforcements.h"

#include "Varnhold/UI/Battle/ReforcementButton.h"
#include "stage/base/Format.h"

namespace Varnhold::Dialog {

void DialogBuyReinforcements::OnCreate() {
  Dialog::OnCreate();
  if (gemsText) gemsText->SetText(stage::Format("{0}", UI::ReforcementButton::Price()));
  if (buttonGems) buttonGems->onClick.Connect([this] { OnGemsButtonClicked(); }, Life());
  if (buttonAds) buttonAds->onClick.Connect([this] { OnAdsButtonClicked(); }, Life());
  if (buttonClose) buttonClose->onClick.Connect([this] { OnCloseButtonClicked(); }, Life());
}

void DialogBuyReinforcements::Choose(bool gems) {
  if (isClicked_) return;
  isClicked_ = true;
  // The callback is copied into the did-hide action, which therefore needs nothing from the dialog
  // when it runs. It is added before Hide so that it is in the list when hiding ends.
  OnDidHide([action = OnDialogBuyClicked, gems] {
    if (action) action(gems);
  });
  Hide();
}

void DialogBuyReinforcements::OnCloseButtonClicked() {
  if (isClicked_) return;
  isClicked_ = true;
  OnButtonCloseClicked();
}

}  // namespace Varnhold::Dialog
