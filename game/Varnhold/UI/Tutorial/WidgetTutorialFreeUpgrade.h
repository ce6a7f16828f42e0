// The upgrade lesson's third step: a copy of the upgrade button over the real one, whose tap the
// upgrade screen turns into the lesson's upgrade.
#pragma once

#include "Varnhold/UI/Tutorial/TutorialPointer.h"

namespace Varnhold::UI {

class WidgetTutorialFreeUpgrade final : public stage::ComponentOf<WidgetTutorialFreeUpgrade, TutorialPointer> {
 public:
  WidgetTutorialFreeUpgrade() : ComponentOf(true) {}

  // Set in the scene.
  stage::Handle<stage::Object> buttonFreeOrigin;
  stage::Handle<stage::Object> buttonFree;

 protected:
  [[nodiscard]] const stage::Handle<stage::Object>& Origin() const override { return buttonFreeOrigin; }
  [[nodiscard]] const stage::Handle<stage::Object>& Pointer() const override { return buttonFree; }
};

}  // namespace Varnhold::UI
