/*
 * Taps, code and joining a group all change the value through Set, which updates the check
 * graphic, has the group switch the others off, and raises the event last.
 */
#include "stage/ui/Toggle.h"

#include "stage/ui/ToggleGroup.h"

namespace stage {

void Toggle::OnCreate() {
  Selectable::OnCreate();
  if (ToggleGroup* group = group_.Get()) group->Register(*this);
  ShowCheck();
}

void Toggle::OnDestroy() {
  if (ToggleGroup* group = group_.Get()) group->Unregister(*this);
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
  check_ = graphic;
  ShowCheck();
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* previous = group_.Get()) previous->Unregister(*this);
  group_ = group;
  if (group == nullptr) return;
  // Checked after leaving the previous group and before registering, so this toggle cannot count
  // itself.
  if (isOn_ && group->AnyTogglesOn()) Set(false, true);
  group->Register(*this);
}

void Toggle::OnPointerClick(const PointerEventData& /*pointer*/) {
  if (!IsInteractable()) return;
  const ToggleGroup* group = group_.Get();
  // Blocks taps only; code can still switch the toggle off.
  if (isOn_ && group != nullptr && !group->AllowSwitchOff()) return;
  SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  ShowCheck();
  if (on) {
    if (ToggleGroup* group = group_.Get()) group->SwitchedOn(*this, notify);
  }
  if (notify) onValueChanged.Raise(on);
}

void Toggle::ShowCheck() {
  if (Graphic* check = check_.Get()) check->SetEnabled(isOn_);
}

}  // namespace stage
