/*
 * Refreshes the shape's pose from its object at each submit, before queuing it.
 */
#include "stage/render/ShapeRenderer.h"

#include "stage/core/Object.h"

namespace stage {

void ShapeRenderer::Submit(WorldDrawList& list, const SortingLayers& layers) {
  shape_.pose = Pose();
  list.Submit(KeyFor(layers), shape_);
}

}  // namespace stage
