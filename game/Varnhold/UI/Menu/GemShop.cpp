/*
 * Wires a gem tile's button to the callback its owner may set, and fills in the amount and the
 * sale badge.
 */
#include "Varnhold/UI/Menu/GemShop.h"

#include "stage/base/Format.h"
#include "stage/core/Transform.h"
#include "stage/tween/TransformTweens.h"

namespace Varnhold::UI {

void GemShop::OnCreate() {
  if (adsButton) adsButton->onClick.Connect([this] { OnAdsButtonClicked(); }, Life());
}

void GemShop::OnAdsButtonClicked() {
  if (AdsClickedCallback) AdsClickedCallback();
}

void GemShop::UpdateAmount(int amount) {
  if (amountText) amountText->SetText(stage::Format("{0}", amount));
}

void GemShop::UpdateSale(const std::string& text) {
  // Killed whether the badge hides or restarts, so two turns never drive the same image.
  saleTurn_.Kill();
  if (text.empty()) {
    if (sale) sale->SetActive(false);
    return;
  }
  if (saleText) saleText->SetText(text);
  if (saleImage) {
    // Each loop starts again from this 0, so the half turn looks seamless only for an image that
    // is the same upside down.
    saleImage->GetTransform().SetLocalEulerAngles({0.0F, 0.0F, 0.0F});
    saleTurn_ = stage::TweenRotateZ(saleImage->GetTransform(), kSaleTurnDegrees, kSaleTurnSeconds)
                    .SetEase(stage::Ease::Linear)
                    .SetLoops(-1, stage::LoopType::Restart)
                    .SetLink(Life());
  }
  if (sale) sale->SetActive(true);
}

}  // namespace Varnhold::UI
