// Destroys its object after a time of game (scaled) seconds: one-shot effects and labels.
#pragma once

#include "stage/core/Component.h"

namespace TowerDefense::Towers {

class SelfDestroyTimer final : public stage::ComponentOf<SelfDestroyTimer> {
 public:
  bool m_PlayOnAwake = true;
  float m_Time = 0.0F;

  // Starts the countdown; with no time left the object is destroyed at once.
  void Play();

 protected:
  void OnCreate() override;
};

}  // namespace TowerDefense::Towers
