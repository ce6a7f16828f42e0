// A numeric counter of the battle screen (gold, population): shows its amount and can shake its
// number red as an alarm.
#pragma once

#include <cstdint>

#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/core/Vector.h"
#include "stage/ui/Image.h"
#include "stage/ui/Text.h"

namespace Varnhold::UI {

class ItemCount : public stage::ComponentOf<ItemCount> {
 public:
  static constexpr double kShakeSeconds = 0.4;
  static constexpr float kShakeDistance = 4.0F;

  // Set in the scene.
  stage::Handle<stage::Text> displayText;
  // The counter's icon; the code leaves it alone.
  stage::Handle<stage::Image> iconImage;

  [[nodiscard]] std::int32_t Amount() const { return amount; }
  // A value equal to the one held (within float tolerance) changes nothing, so a fresh counter
  // written 0 keeps the scene's initial text.
  void SetAmount(std::int32_t value);
  virtual void UpdateDisplay();
  // Shakes the number red for a while; shakes started close together overlap.
  void Alarm();
  // Pause between two shake steps; 0 or less steps every frame.
  void SetDelayBetweenShakes(double seconds) { _delayBetweenShakes = seconds; }

 protected:
  void OnStart() override;
  [[nodiscard]] stage::Routine Shake();

  std::int32_t amount = 0;

 private:
  stage::Vector3 _startPos;
  double _timer = 0.0;
  stage::Vector3 _randomPos;
  double _time = kShakeSeconds;
  float _distance = kShakeDistance;
  double _delayBetweenShakes = 0.0;
};

}  // namespace Varnhold::UI
