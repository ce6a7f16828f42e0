// The bounce of a menu button's gift box while a gift waits: three ever smaller hops with a 2 s
// pause before each repeat, endless, on real time (a menu may be left with the time scale at 0).
// A stopped bounce puts the box back where it rests and is forgotten, so a later start builds anew.
#pragma once

#include "stage/core/Handle.h"
#include "stage/core/Object.h"
#include "stage/core/Vector.h"
#include "stage/tween/Sequence.h"

namespace Varnhold::UI {

class GiftBoxBounce final {
 public:
  static constexpr double kPauseSeconds = 2.0;

  // The box rests where it stands now.
  void SetBox(stage::Object& box);
  // Nothing while a bounce runs.
  void Start();
  void Stop();
  // Bounces while a gift waits, else rests.
  void Follow(bool giftWaiting) { giftWaiting ? Start() : Stop(); }
  [[nodiscard]] bool IsRunning() const { return bounce_.IsActive(); }

 private:
  stage::Handle<stage::Object> box_;
  stage::Vector3 rest_{};
  stage::Sequence bounce_;
};

}  // namespace Varnhold::UI
