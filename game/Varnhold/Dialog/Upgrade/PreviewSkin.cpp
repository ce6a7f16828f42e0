/*
 * Cycles the preview through four animation groups: each completed animation advances the step and
 * starts the next one.
 */
#include "Varnhold/Dialog/Upgrade/PreviewSkin.h"

namespace Varnhold::Dialog {

const std::array<std::vector<std::string_view>, PreviewSkin::kStepCount>& PreviewSkin::Groups() {
  static const std::array<std::vector<std::string_view>, kStepCount> groups{{
      {"Go back", "Run", "Walk"},
      {"Idle"},
      {"Working1", "Slash", "Shot", "Stab", "Magic", "Attack1_1"},
      {"Working", "Slash2", "Stab", "Slash", "Shot", "Magic", "Attack1_2"},
  }};
  return groups;
}

void PreviewSkin::StartToLoopAnimation() {
  if (!skeletonGraphic || skeletonGraphic->GetState() == nullptr) return;
  // Connect once per animation state; a second connection would advance two steps per completion.
  skeletonGraphic->GetState()->Complete().Connect([this](const stage::TrackEntry&) { OnComplete(); }, Life());
  RunStepAnimation();
}

bool PreviewSkin::HadAnimationIdle(std::string_view name) const {
  return skeletonGraphic && skeletonGraphic->GetState() != nullptr && skeletonGraphic->GetState()->HasAnimation(name);
}

void PreviewSkin::RunStepAnimation() {
  if (!skeletonGraphic || skeletonGraphic->GetState() == nullptr) return;
  // The first match wins, so a skeleton with only Slash and Shot plays Slash in both attack steps.
  for (const std::string_view name : Groups()[_step]) {
    if (!HadAnimationIdle(name)) continue;
    stage::TrackEntry* entry = skeletonGraphic->GetState()->SetAnimation(name, false);
    if (entry != nullptr && name == "Working1") entry->SetTrackTime(kWorkingStartSeconds);
    return;
  }
}

void PreviewSkin::OnComplete() {
  // Wraps from step 3 to 0, back to the run group.
  _step = (_step + 1) % kStepCount;
  RunStepAnimation();
}

}  // namespace Varnhold::Dialog
