// The end of the first-battle tutorial: a header, the reward line, pulsing lights and the next
// button, the only way on.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Varnhold/Dialog/Common/Dialog.h"
#include "stage/core/Handle.h"
#include "stage/ui/Button.h"
#include "stage/ui/Image.h"
#include "stage/ui/Text.h"

namespace Varnhold::Dialog {

class DialogVictoryTutorial final : public stage::ComponentOf<DialogVictoryTutorial, Dialog<DialogVictoryTutorial>> {
 public:
  static constexpr float kLightAlpha = 0.8F;
  static constexpr double kLightSeconds = 0.5;

  // Set in the template.
  std::array<stage::Handle<stage::Object>, 2> headers;
  stage::Handle<stage::Text> rewardText;
  std::vector<stage::Handle<stage::Image>> lights;
  stage::Handle<stage::Button> nextButton;

  // The second header without the reward line.
  void SetHeaderReward();
  void SetOnNextLevelCallback(std::function<void()> callback) { _nextLevelCallback = std::move(callback); }
  void OnNextLevelClicked();
  void OnClickOutSide() override {}

 protected:
  [[nodiscard]] std::string Screen() const override { return "display_tutorial_completed"; }
  [[nodiscard]] std::string Category() const override { return "display_tutorial_completed"; }
  void OnCreate() override;
  void OnStart() override;

 private:
  std::function<void()> _nextLevelCallback;
  bool _lockButton = false;
};

}  // namespace Varnhold::Dialog
