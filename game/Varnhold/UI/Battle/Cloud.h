// A background cloud of the battle screen drifting left a fixed amount per frame and coming back
// in from the right; it stands still while the game's time scale is 0.
#pragma once

#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/ui/RectTransform.h"

namespace Varnhold::UI {

class Cloud final : public stage::ComponentOf<Cloud> {
 public:
  // Set in the scene: anchored units per frame, not scaled by the frame time.
  float speed = 0.0F;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  float length = 0.0F;
  stage::Handle<stage::RectTransform> trans;
};

}  // namespace Varnhold::UI
