// A skeleton in the world: plays on the engine's scaled time times the skeleton's time scale every
// frame, and draws where its object stands (a negative x scale of the object faces it left),
// sorted with the other world renderers by layer, order and depth.
#pragma once

#include "stage/anim/SkeletonPlayer.h"
#include "stage/render/WorldRenderer.h"

namespace stage {

class SkeletonAnimation final : public ComponentOf<SkeletonAnimation, WorldRenderer>, public SkeletonPlayer {
 public:
  SkeletonAnimation() = default;
  SkeletonAnimation(const SkeletonAnimation& other) = default;
  ~SkeletonAnimation() override;

 protected:
  void OnUpdate() override;
  // Back in its pool: nothing of the last use plays on.
  void OnEndUse() override;
  void Submit(WorldDrawList& list, const SortingLayers& layers) override;
};

}  // namespace stage
