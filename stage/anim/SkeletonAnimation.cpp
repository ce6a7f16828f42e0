/*
 * Advances the player by the frame's scaled delta time, hands its posed mesh to the world draw
 * list, and clears the tracks when a use ends.
 */
#include "stage/anim/SkeletonAnimation.h"

#include "stage/core/Time.h"

namespace stage {

SkeletonAnimation::~SkeletonAnimation() = default;

void SkeletonAnimation::OnEndUse() {
  if (AnimationState* state = GetState()) state->ClearTracks();
}

void SkeletonAnimation::OnUpdate() { Advance(static_cast<float>(Time::DeltaTime())); }

void SkeletonAnimation::Submit(WorldDrawList& list, const SortingLayers& layers) {
  if (!Valid()) return;
  Mesh().pose = Pose();
  list.Submit(KeyFor(layers), Mesh());
}

}  // namespace stage
