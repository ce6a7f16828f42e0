/*
 * Works out the elapsed share, capped at 1 when an update overshoots the duration.
 */
#include "Engine/Strategy/Booster/AutoCountDown.h"

#include <algorithm>

namespace Engine::Strategy::Booster {

float AutoCountDown::Progress() const {
  if (cooldown_ <= 0.0F) return 1.0F;
  return std::min(elapsed_ / cooldown_, 1.0F);
}

}  // namespace Engine::Strategy::Booster
