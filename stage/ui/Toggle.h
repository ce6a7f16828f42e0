// An on/off control. onValueChanged fires only when the value changes, whether by a tap or by
// code; SetIsOnWithoutNotify changes it silently. In a toggle group, switching one on switches the
// previous one off (and fires false for it). The check graphic is shown exactly while on.
#pragma once

#include "stage/base/Event.h"
#include "stage/core/Handle.h"
#include "stage/ui/Selectable.h"
#include "stage/ui/ToggleGroup.h"

namespace stage {

class Toggle final : public ComponentOf<Toggle, Selectable>, public IPointerClickHandler {
 public:
  Event<bool> onValueChanged;

  [[nodiscard]] bool IsOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  [[nodiscard]] Graphic* CheckGraphic() const { return check_.Get(); }
  void SetCheckGraphic(Graphic* graphic);
  [[nodiscard]] ToggleGroup* Group() const { return group_.Get(); }
  // Joining a group that already has a toggle on switches this one off.
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(const PointerEventData& pointer) override;

 protected:
  // A copied toggle joins the group its handle points at (the copied group inside a copied tree).
  void OnCreate() override;
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowCheck();

  bool isOn_ = false;
  Handle<Graphic> check_;
  Handle<ToggleGroup> group_;
};

}  // namespace stage
