// Shrinks a dialog panel uniformly when its parent is too small for its design size plus a
// margin (a narrow or portrait window), and leaves it at full size otherwise.
#pragma once

#include "stage/core/Component.h"
#include "stage/core/Vector.h"
#include "stage/ui/ILayoutController.h"

namespace Content::Dialogs {

class PanelFit final : public stage::ComponentOf<PanelFit>, public stage::ILayoutController {
 public:
  PanelFit() = default;
  explicit PanelFit(stage::Vector2 marginUnits) : margin_(marginUnits) {}

  void ApplyLayout() override;

 private:
  // Kept free on each side, in design units; room for a close button over the corner too.
  stage::Vector2 margin_{48.0F, 48.0F};
};

}  // namespace Content::Dialogs
