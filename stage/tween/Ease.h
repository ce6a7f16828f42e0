// Easing curves for tweens. The curves themselves come from tweeny; this maps our names onto them.
#pragma once

namespace stage {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// What a tween uses unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Maps linear progress in [0, 1] to eased progress. The ends are exact (0 -> 0, 1 -> 1), so a
// finished tween lands on its end value; in between, back and elastic curves may overshoot.
[[nodiscard]] double EaseProgress(Ease ease, double progress);

}  // namespace stage
