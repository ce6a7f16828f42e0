/*
 * Keeps a pressed flag and pushes the matching colour to the target graphic on each state change
 * and again every late update. A press must pass IsInteractable, while a release or a disable
 * clears the flag unconditionally, so a control blocked in mid-press does not stay pressed.
 */
#include "stage/ui/Selectable.h"

#include "stage/core/Object.h"
#include "stage/ui/CanvasGroup.h"

namespace stage {

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  if (!interactable) pressed_ = false;
  ApplyTint();
}

bool Selectable::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() && CanvasGroup::InteractableAt(GetObject());
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  targetGraphic_ = graphic;
  ApplyTint();
}

void Selectable::SetColors(const ColorBlock& colors) {
  colors_ = colors;
  ApplyTint();
}

void Selectable::OnPointerDown(const PointerEventData& /*pointer*/) {
  if (!IsInteractable()) return;
  pressed_ = true;
  ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData& /*pointer*/) {
  pressed_ = false;
  ApplyTint();
}

void Selectable::OnCreate() {
  // A graphic set before creation wins over the lookup.
  if (!targetGraphic_) targetGraphic_ = GetObject().GetComponent<Graphic>();
  ApplyTint();
}

void Selectable::OnDisable() {
  pressed_ = false;
  ApplyTint();
}

void Selectable::OnLateUpdate() { ApplyTint(); }

void Selectable::ApplyTint() {
  Graphic* graphic = targetGraphic_.Get();
  if (graphic == nullptr) return;
  // Leaves out the active-and-enabled test of IsInteractable, so disabling the component alone
  // does not select the disabled colour.
  const bool interactable = interactable_ && CanvasGroup::InteractableAt(GetObject());
  graphic->SetTransitionTint(!interactable ? colors_.disabled : pressed_ ? colors_.pressed : colors_.normal);
}

}  // namespace stage
