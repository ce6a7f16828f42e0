/*
 * Refreshes the sprite's pose from the object, then queues it by address.
 */
#include "stage/render/SpriteRenderer.h"

#include "stage/core/Object.h"

namespace stage {

void SpriteRenderer::Submit(WorldDrawList& list, const SortingLayers& layers) {
  sprite_.pose = Pose();
  list.Submit(KeyFor(layers), sprite_);
}

}  // namespace stage
