/*
 * Turns a pointer click into onClick, provided the button is interactable.
 */
#include "stage/ui/Button.h"

namespace stage {

void Button::OnPointerClick(const PointerEventData& /*pointer*/) {
  if (IsInteractable()) onClick.Raise();
}

}  // namespace stage
