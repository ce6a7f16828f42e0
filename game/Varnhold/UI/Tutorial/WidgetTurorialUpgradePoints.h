// The upgrade lesson's first step: what upgrade points are, pointed at the screen's point count.
// Its controls hide it, and hiding it leads to the next step.
#pragma once

#include <functional>

#include "Varnhold/UI/Tutorial/TutorialPointer.h"
#include "stage/ui/Text.h"

namespace Varnhold::UI {

class WidgetTurorialUpgradePoints final : public stage::ComponentOf<WidgetTurorialUpgradePoints, TutorialPointer> {
 public:
  WidgetTurorialUpgradePoints() : ComponentOf(true) {}

  // Set in the scene.
  stage::Handle<stage::Object> upgradePointOrigin;
  stage::Handle<stage::Object> upgradePoint;
  stage::Handle<stage::Text> upgradePointText;

  void SetOnDidHide(std::function<void()> action) { onDidHide_ = std::move(action); }
  // Runs the did-hide action, then puts the widget away.
  void Hide();

 protected:
  [[nodiscard]] const stage::Handle<stage::Object>& Origin() const override { return upgradePointOrigin; }
  [[nodiscard]] const stage::Handle<stage::Object>& Pointer() const override { return upgradePoint; }
  void OnCreate() override;

 private:
  std::function<void()> onDidHide_;
};

}  // namespace Varnhold::UI
