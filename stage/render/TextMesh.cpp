/*
 * Updates the text's pose, then queues it under the renderer's key.
 */
#include "stage/render/TextMesh.h"

#include "stage/core/Object.h"

namespace stage {

void TextMesh::Submit(WorldDrawList& list, const SortingLayers& layers) {
  text_.pose = Pose();
  list.Submit(KeyFor(layers), text_);
}

}  // namespace stage
