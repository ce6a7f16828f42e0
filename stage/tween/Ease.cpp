/*
 * Turns linear progress into eased progress by picking a tweeny curve for the enum value and
 * evaluating it between 0 and 1. Progress at or beyond either end is answered before any curve is
 * consulted, and linear easing returns its input untouched.
 */
#include "stage/tween/Ease.h"

#include <tweeny/easing.h>

namespace stage {

namespace {

// With start 0 and end 1 the curve's value is the eased fraction itself. Tweeny is run in float
// here, so the result has float precision although it is returned as a double.
template <typename Curve>
double Run(const Curve& curve, double progress) {
  return static_cast<double>(curve.run(static_cast<float>(progress), 0.0F, 1.0F));
}

}  // namespace

double EaseProgress(Ease ease, double progress) {
  // Also clamps progress outside the range: -0.2 gives 0 and 1.3 gives 1. Skipping the curve keeps
  // its float rounding away from the end values.
  if (progress <= 0.0) return 0.0;
  if (progress >= 1.0) return 1.0;
  using E = tweeny::easing;
  switch (ease) {
    case Ease::Linear: return progress;
    case Ease::InSine: return Run(E::sinusoidalIn, progress);
    case Ease::OutSine: return Run(E::sinusoidalOut, progress);
    case Ease::InOutSine: return Run(E::sinusoidalInOut, progress);
    // For example, progress 0.5 gives 0.5 * 0.5 = 0.25.
    case Ease::InQuad: return Run(E::quadraticIn, progress);
    case Ease::OutQuad: return Run(E::quadraticOut, progress);
    case Ease::InOutQuad: return Run(E::quadraticInOut, progress);
    case Ease::InCubic: return Run(E::cubicIn, progress);
    case Ease::OutCubic: return Run(E::cubicOut, progress);
    case Ease::InOutCubic: return Run(E::cubicInOut, progress);
    case Ease::InQuart: return Run(E::quarticIn, progress);
    case Ease::OutQuart: return Run(E::quarticOut, progress);
    case Ease::InOutQuart: return Run(E::quarticInOut, progress);
    case Ease::InQuint: return Run(E::quinticIn, progress);
    case Ease::OutQuint: return Run(E::quinticOut, progress);
    case Ease::InOutQuint: return Run(E::quinticInOut, progress);
    case Ease::InExpo: return Run(E::exponentialIn, progress);
    case Ease::OutExpo: return Run(E::exponentialOut, progress);
    case Ease::InOutExpo: return Run(E::exponentialInOut, progress);
    case Ease::InCirc: return Run(E::circularIn, progress);
    case Ease::OutCirc: return Run(E::circularOut, progress);
    case Ease::InOutCirc: return Run(E::circularInOut, progress);
    case Ease::InBack: return Run(E::backIn, progress);
    case Ease::OutBack: return Run(E::backOut, progress);
    case Ease::InOutBack: return Run(E::backInOut, progress);
    case Ease::InElastic: return Run(E::elasticIn, progress);
    case Ease::OutElastic: return Run(E::elasticOut, progress);
    case Ease::InOutElastic: return Run(E::elasticInOut, progress);
    case Ease::InBounce: return Run(E::bounceIn, progress);
    case Ease::OutBounce: return Run(E::bounceOut, progress);
    case Ease::InOutBounce: return Run(E::bounceInOut, progress);
  }
  // Reached only by a value that matches no case, which then plays linearly. Leaving out a default
  // lets compilers that check enum switches warn when a new curve has no case.
  return progress;
}

}  // namespace stage
