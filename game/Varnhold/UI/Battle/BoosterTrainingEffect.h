// A blinking image: the training booster's mark on its bar button, shown and hidden in turn every
// m_Delay seconds of engine time while its object is up.
#pragma once

#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/ui/Image.h"

namespace Varnhold::UI {

class BoosterTrainingEffect final : public stage::ComponentOf<BoosterTrainingEffect> {
 public:
  // Set in the template: an image on another object than this one, or the blink would stop it.
  stage::Handle<stage::Image> m_Image;
  float m_Delay = 0.2F;

 protected:
  void OnUpdate() override;

 private:
  float m_Counter = 0.0F;
};

}  // namespace Varnhold::UI
