// The retreat lesson's overlays: the highlighted retreat order, then the highlighted attack.
#pragma once

#include <vector>

#include "Varnhold/UI/Tutorial/TutorialOverlay.h"

namespace Varnhold::UI {

class WidgetTutorialLevel3Step1 final : public stage::ComponentOf<WidgetTutorialLevel3Step1, TutorialOverlay> {
 public:
  // Set in the scene.
  stage::Handle<stage::Object> m_RetreatButtonOriginal;
  stage::Handle<stage::Object> m_RetreatButton;

 protected:
  [[nodiscard]] std::vector<Copy> Copies() const override { return {{m_RetreatButton, m_RetreatButtonOriginal}}; }
};

class WidgetTutorialLevel3Step3 final : public stage::ComponentOf<WidgetTutorialLevel3Step3, TutorialOverlay> {
 public:
  stage::Handle<stage::Object> m_AttackButtonOriginal;
  stage::Handle<stage::Object> m_AttackButton;

 protected:
  [[nodiscard]] std::vector<Copy> Copies() const override { return {{m_AttackButton, m_AttackButtonOriginal}}; }
};

}  // namespace Varnhold::UI
