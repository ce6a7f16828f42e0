// The speed toggle of the battle screen: normal or double speed, always available. The level
// scene reads `Speed` every frame and follows `OnSpeedChanged` with the animations' speed.
#pragma once

#include <functional>
#include <string>

#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/ui/Image.h"

namespace Varnhold::UI {

class SpeedButton final : public stage::ComponentOf<SpeedButton> {
 public:
  static constexpr float kNormalSpeed = 1.0F;
  static constexpr float kDoubleSpeed = 2.0F;

  // Set in the scene. The picture offers the other speed: iconX2 while at normal speed.
  stage::Handle<stage::Image> buttonImage;
  std::string iconX2;
  std::string iconX1;
  stage::Handle<stage::Object> remainPanel;
  std::function<void()> OnSpeedChanged;

  [[nodiscard]] float Speed() const { return speed_; }
  void SetSpeed(float speed);
  // Bound to the toggle's value.
  void OnToggle(bool on);

 protected:
  void OnStart() override;

 private:
  float speed_ = kNormalSpeed;
};

}  // namespace Varnhold::UI
