/*
 * Passes one toggle value to both the button's tint and the automatic buyer.
 */
#include "Varnhold/UI/Battle/AutoButon.h"

namespace Varnhold::UI {

void AutoButon::OnToggle(bool on) {
  if (buttonImage) buttonImage->SetColor(on ? kOnTint : stage::Color::White);
  if (autoCreate) autoCreate->SetEnable(on);
}

}  // namespace Varnhold::UI
