// The skins dialog's large preview: plays a run, an idle and two attacks in turn, each once, the
// first animation of each group that the skeleton has.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "stage/anim/SkeletonGraphic.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"

namespace Varnhold::Dialog {

class PreviewSkin final : public stage::ComponentOf<PreviewSkin> {
 public:
  static constexpr std::size_t kStepCount = 4;
  static constexpr float kWorkingStartSeconds = 0.2F;
  // By step, the animation names in order of preference.
  static const std::array<std::vector<std::string_view>, kStepCount>& Groups();

  stage::Handle<stage::SkeletonGraphic> skeletonGraphic;

  [[nodiscard]] std::size_t Step() const { return _step; }

  // Listens to the preview's current animation state (a dressing makes a new one) and plays the
  // current step.
  void StartToLoopAnimation();
  // Plays the step's first existing animation; nothing, and the loop stops, when it has none.
  void RunStepAnimation();
  [[nodiscard]] bool HadAnimationIdle(std::string_view name) const;

 private:
  void OnComplete();

  std::size_t _step = 0;
};

}  // namespace Varnhold::Dialog
