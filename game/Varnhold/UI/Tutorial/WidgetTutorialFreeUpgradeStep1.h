// The upgrade lesson's second step: a copy of the statue's first skill button over the real one;
// a tap on the copy selects that skill and leads to the next step.
#pragma once

#include <functional>
#include <string>

#include "Varnhold/UI/Tutorial/TutorialPointer.h"

namespace Varnhold::UI {

class WidgetTutorialFreeUpgradeStep1 final
    : public stage::ComponentOf<WidgetTutorialFreeUpgradeStep1, TutorialPointer> {
 public:
  WidgetTutorialFreeUpgradeStep1() : ComponentOf(true) {}

  // Set in the scene: the real button's marker, the copy, and the skill's icon.
  stage::Handle<stage::Object> skillButtonOrigin;
  stage::Handle<stage::Object> skillButton;
  std::string icon;

  void SetOnSkillCallback(std::function<void(const std::string&)> action) { onSkillCallback_ = std::move(action); }
  // The copy's tap: the skill callback with the icon, then the widget goes away.
  void OnSkillButtonClicked();

 protected:
  [[nodiscard]] const stage::Handle<stage::Object>& Origin() const override { return skillButtonOrigin; }
  [[nodiscard]] const stage::Handle<stage::Object>& Pointer() const override { return skillButton; }

 private:
  std::function<void(const std::string&)> onSkillCallback_;
};

}  // namespace Varnhold::UI
