/*
 * Runs the background's fade and holds the game's time scale at zero while an overlay needs it.
 */
#include "Varnhold/UI/Tutorial/HighlightShade.h"

#include <utility>

#include "stage/core/Time.h"
#include "stage/ui/UiTweens.h"

namespace Varnhold::UI {

void HighlightShade::Fade(stage::CanvasGroup& background, float to, std::function<void()> done) {
  fade_.Kill();
  // Ignoring the time scale lets the fade advance while Freeze holds it at 0.
  fade_ = stage::TweenAlpha(background, to, kFadeSeconds).SetIgnoreTimeScale(true);
  if (done) fade_.OnComplete(std::move(done));
}

void HighlightShade::Freeze() {
  frozen_ = true;
  stage::Time::SetTimeScale(0.0);
}

void HighlightShade::Unfreeze() {
  if (!frozen_) return;
  frozen_ = false;
  // Sets normal speed, not the scale that was in force before Freeze.
  stage::Time::SetTimeScale(1.0);
}

void HighlightShade::Release() {
  fade_.Kill();
  Unfreeze();
}

}  // namespace Varnhold::UI
