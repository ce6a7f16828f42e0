// The boss's count of blows: every sixth one is the stomp, whatever the others were.
#pragma once

#include <cstdint>

#include "Engine/Components/ActionAnimation.h"

namespace Engine::Entities {

class StompCycle final {
 public:
  static constexpr std::int32_t kBlowsPerStomp = 6;

  // The action of the next blow: the stomp (Attack3) on every sixth, else the one drawn.
  [[nodiscard]] Components::ActionAnimation NextBlow(Components::ActionAnimation drawn) {
    if (numAttack_ + 1 >= kBlowsPerStomp) {
      numAttack_ = 0;
      return Components::ActionAnimation::Attack3;
    }
    ++numAttack_;
    return drawn;
  }
  // Blows since the last stomp.
  [[nodiscard]] std::int32_t NumAttack() const { return numAttack_; }

 private:
  std::int32_t numAttack_ = 0;
};

}  // namespace Engine::Entities
