/*
 * A tap passes the scene-set icon to the callback, then deactivates the widget.
 */
#include "Varnhold/UI/Tutorial/WidgetTutorialFreeUpgradeStep1.h"

namespace Varnhold::UI {

void WidgetTutorialFreeUpgradeStep1::OnSkillButtonClicked() {
  if (onSkillCallback_) onSkillCallback_(icon);
  GetObject().SetActive(false);
}

}  // namespace Varnhold::UI
