// The main menu's pointer at the upgrade button while the upgrade lesson is not done; the booster
// panel shows it and its button leads to the upgrade screen. Its pointer is always shown.
#pragma once

#include "Varnhold/UI/Tutorial/TutorialPointer.h"

namespace Varnhold::UI {

class WidgetTutorialUpgrade final : public stage::ComponentOf<WidgetTutorialUpgrade, TutorialPointer> {
 public:
  WidgetTutorialUpgrade() : ComponentOf(false) {}

  // Set in the scene.
  stage::Handle<stage::Object> buttonUpgradeOrigin;
  stage::Handle<stage::Object> buttonUpgrade;

 protected:
  [[nodiscard]] const stage::Handle<stage::Object>& Origin() const override { return buttonUpgradeOrigin; }
  [[nodiscard]] const stage::Handle<stage::Object>& Pointer() const override { return buttonUpgrade; }
};

}  // namespace Varnhold::UI
