// The wave banner of defence battles: "Wave n/total" shown over the battle for twice its clip's
// whole seconds of scaled time, then hidden.
#pragma once

#include <string>

#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/ui/Text.h"

namespace Varnhold::UI {

class WaveAttack final : public stage::ComponentOf<WaveAttack> {
 public:
  // Set in the scene: the banner's own object is shown and hidden, so this sits on a holder that
  // stays active.
  stage::Handle<stage::Object> banner;
  stage::Handle<stage::Text> waveText;
  // The length of the banner's "WaveAttack" clip.
  float clipSeconds = 0.0F;

  // How long a clip keeps the banner: its whole seconds times two; nothing for a length that is
  // not a finite positive number.
  [[nodiscard]] static double HoldSeconds(float clipSeconds);

  void ShowWave(int wave, int total);
};

}  // namespace Varnhold::UI
