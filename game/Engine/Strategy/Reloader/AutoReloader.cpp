/*
 * Measures readiness as elapsed time against the cooldown. Reloading drops surplus time, so
 * waiting saves up one shot at most.
 */
#include "Engine/Strategy/Reloader/AutoReloader.h"

#include <algorithm>

namespace Engine::Strategy::Reloader {

float AutoReloader::Progress() const {
  if (cooldown_ <= 0.0F) return 1.0F;
  return std::min(elapsed_ / cooldown_, 1.0F);
}

bool AutoReloader::Reload() {
  if (!IsReady()) return false;
  elapsed_ = 0.0F;
  return true;
}

}  // namespace Engine::Strategy::Reloader
