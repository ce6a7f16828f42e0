/*
 * Passes a tap on either buy button to the callback its owner set, with the offer itself as the
 * argument. The buttons are wired at creation but the callbacks are looked up at the tap, so the
 * owner may set them later. A missing template part is skipped.
 */
#include "Varnhold/Dialog/Battle/DefeatedButton.h"

#include <utility>

#include "Varnhold/Dialog/Battle/DefeatBonusTable.h"
#include "stage/core/Object.h"
#include "stage/locale/Localization.h"

namespace Varnhold::Dialog {

void DefeatedButton::OnCreate() {
  if (payButton) payButton->onClick.Connect([this] { OnPayButtonClicked(); }, Life());
  if (adsButton) adsButton->onClick.Connect([this] { OnAdsButtonClicked(); }, Life());
}

void DefeatedButton::OnStart() {
  const DefeatBonusInfo* info = FindDefeatBonus(bonusType);
  if (info == nullptr) return;
  if (title) title->SetText(info->title);
  if (description) description->SetText(stage::Localization::Main().Translate(info->descriptionKey));
}

void DefeatedButton::SetOnClickedCallback(Action pay, Action ads) {
  _onPayClicked = std::move(pay);
  _onAdsClicked = std::move(ads);
}

void DefeatedButton::OnPayButtonClicked() { Click(_onPayClicked); }
void DefeatedButton::OnAdsButtonClicked() { Click(_onAdsClicked); }

void DefeatedButton::Click(const Action& action) {
  if (_isClicked) return;
  // Set before the action runs, because the action may call ReleaseButtonClicked before it
  // returns; setting it afterwards would lock the offer for good. The flag is shared, so a tap on
  // the gem button also blocks the video button.
  _isClicked = true;
  if (action) action(*this);
}

void DefeatedButton::SetBought() {
  if (buttons) buttons->SetActive(false);
  if (bought) bought->SetActive(true);
}

}  // namespace Varnhold::Dialog
