/*
 * Connects enabled components to one shared event; raising it lets each add itself to the frame's
 * draw list. KeyFor and Pose read the transform at that moment, so movement since the last frame
 * is picked up.
 */
#include "stage/render/WorldRenderer.h"

#include "stage/core/Object.h"
#include "stage/core/Transform.h"
#include "stage/render/SortingLayers.h"

namespace stage {

Event<WorldDrawList&, const SortingLayers&>& WorldRenderer::Registry() {
  // Created on first use, so it exists before any component connects, whatever the initialisation
  // order.
  static Event<WorldDrawList&, const SortingLayers&> registry;
  return registry;
}

void WorldRenderer::OnEnable() {
  // The connection dies with the enabled period, so a disabled or destroyed renderer is never called.
  Registry().Connect([this](WorldDrawList& list, const SortingLayers& layers) { Submit(list, layers); }, EnabledLife());
}

SortKey WorldRenderer::KeyFor(const SortingLayers& layers) const {
  return {layers.IndexOf(sortingLayerName_), sortingOrder_, GetTransform().Position().z};
}

WorldPose WorldRenderer::Pose() const {
  const Transform& transform = GetTransform();
  const Vector3 position = transform.Position();
  const Vector3 scale = transform.LossyScale();
  return {position.XY(), position.z, transform.RotationZ(), scale.XY()};
}

}  // namespace stage
