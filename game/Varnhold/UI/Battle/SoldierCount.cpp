/*
 * Writes the amount against the cap, so 12 of 50 reads "12 / 50".
 */
#include "Varnhold/UI/Battle/SoldierCount.h"

#include "stage/base/Format.h"

namespace Varnhold::UI {

void SoldierCount::UpdateDisplay() {
  if (displayText) displayText->SetText(stage::Format("{0} / {1}", amount, maxSoldier_));
}

}  // namespace Varnhold::UI
