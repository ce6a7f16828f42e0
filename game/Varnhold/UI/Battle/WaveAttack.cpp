#include "Varnhold/UI/Battle/WaveAttack.h"

#include <cmath>

#include "stage/core/Object.h"

namespace Varnhold::UI {

double WaveAttack::HoldSeconds(float clipSeconds) {
  // Checked before any rounding: an infinite or NaN length has no whole seconds.
  if (!std::isfinite(clipSeconds) || clipSeconds <= 0.0F) return 0.0;
  return std::trunc(static_cast<double>(clipSeconds)) * 2.0;
}

void WaveAttack::ShowWave(int wave, int total) {
  if (waveText) waveText->SetText("Wave " + std::to_string(wave) + "/" + std::to_string(total));
  if (!banner) return;
  banner->SetActive(true);
  const stage::Handle<stage::Object> shown = banner;
  CallLater(HoldSeconds(clipSeconds), [shown] {
    if (shown) shown->SetActive(false);
  });
}

}  // namespace Varnhold::UI
