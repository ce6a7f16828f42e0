// The darkened background of the highlight overlays and the freeze that goes with it. Each fade
// runs in real time (the game is frozen meanwhile) and stops the running one first, so that the
// end of a fade cut short never acts late; the time scale is given back only when this shade
// took it.
#pragma once

#include <functional>

#include "stage/tween/Tween.h"
#include "stage/ui/CanvasGroup.h"

namespace Varnhold::UI {

class HighlightShade final {
 public:
  static constexpr double kFadeSeconds = 0.2;

  void Fade(stage::CanvasGroup& background, float to, std::function<void()> done);
  void Freeze();
  void Unfreeze();
  // The overlay goes away: the fade stops and the time is given back.
  void Release();
  [[nodiscard]] bool Frozen() const { return frozen_; }

 private:
  stage::Tween fade_;
  bool frozen_ = false;
};

}  // namespace Varnhold::UI
