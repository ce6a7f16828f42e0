// The booster lesson's overlays: the highlighted booster-bar button, the highlighted miner booster
// in the opened strip (placed once the strip has slid open), and the closing message.
#pragma once

#include <functional>
#include <vector>

#include "Varnhold/UI/Tutorial/TutorialOverlay.h"
#include "stage/ui/Image.h"
#include "stage/ui/RectTransform.h"

namespace Varnhold::UI {

class WidgetTutorialLevel2Step1 final : public stage::ComponentOf<WidgetTutorialLevel2Step1, TutorialOverlay> {
 public:
  // Set in the scene.
  stage::Handle<stage::Object> m_BoosterButtonOriginal;
  stage::Handle<stage::Object> m_BoosterButton;

 protected:
  [[nodiscard]] std::vector<Copy> Copies() const override { return {{m_BoosterButton, m_BoosterButtonOriginal}}; }
};

class WidgetTutorialLevel2Step2 final : public stage::ComponentOf<WidgetTutorialLevel2Step2> {
 public:
  // The strip takes this long to slide open; the clone is placed after it.
  static constexpr double kPlaceDelaySeconds = 0.5;
  static constexpr float kBlockerAlpha = 100.0F / 255.0F;

  stage::Handle<stage::RectTransform> m_AmbushClone;
  stage::Handle<stage::RectTransform> m_AmbushOriginal;
  stage::Handle<stage::Image> m_Blocker;
  stage::Handle<stage::Object> m_Center;

  // Places the clone over the original again, with its size.
  void ApplySafeArea() const;

 protected:
  void OnEnable() override;
};

class WidgetTutorialLevel2Step3 final : public stage::ComponentOf<WidgetTutorialLevel2Step3> {
 public:
  static constexpr double kShowSeconds = 3.0;

  // Shows itself, hides again kShowSeconds later, then runs `action`.
  void ShowAndHide(std::function<void()> action);
};

}  // namespace Varnhold::UI
