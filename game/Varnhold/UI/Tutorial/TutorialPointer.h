// The base of the upgrade lesson's widgets: a pointer (or a copy of a control) that must sit over
// a real control. On every enable it waits for the end of the frame, when the layout has placed
// the control, then moves the pointer onto the control's origin marker and, when asked to, shows it.
#pragma once

#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/core/Object.h"

namespace Varnhold::UI {

class TutorialPointer : public stage::Component {
 public:
  // The same move at once, showing nothing (the safe area moved the menus).
  void ApplySafeArea();

 protected:
  explicit TutorialPointer(bool showsPointer) : showsPointer_(showsPointer) {}
  TutorialPointer(const TutorialPointer&) = default;

  [[nodiscard]] virtual const stage::Handle<stage::Object>& Origin() const = 0;
  [[nodiscard]] virtual const stage::Handle<stage::Object>& Pointer() const = 0;

  void OnEnable() override;

 private:
  stage::Routine PlaceAfterLayout();

  bool showsPointer_;
};

}  // namespace Varnhold::UI
