/*
 * Shifts the object with the camera on each CameraMoved event, always computing from the recorded
 * start rather than adding steps, so errors do not build up.
 */
#include "stage/render/ParallaxLayer.h"

#include "stage/base/Log.h"
#include "stage/core/Object.h"
#include "stage/core/Transform.h"
#include "stage/render/RenderSystem.h"

namespace stage {

void ParallaxLayer::OnEnable() {
  RenderSystem* system = RenderSystem::Current();
  if (system == nullptr) {
    Log::Warning("ParallaxLayer on " + GetObject().Name() + " has no render system to follow");
    return;
  }
  system->CameraMoved().Connect([this](const Camera2D& camera) { Follow(camera); }, EnabledLife());
}

void ParallaxLayer::OnDisable() {
  // Back to the rest place, so re-enabling starts from where the layer was laid out.
  if (!parallax_) return;
  const Vector3 local = GetTransform().LocalPosition();
  GetTransform().SetLocalPosition({parallax_->origin.x, parallax_->origin.y, local.z});
  parallax_.reset();
}

void ParallaxLayer::Follow(const Camera2D& camera) {
  Transform& transform = GetTransform();
  const Vector3 local = transform.LocalPosition();
  // The first event after enabling fixes the origin and camera anchor. With a factor of 0.5, a
  // camera 10 units past the anchor puts the layer 5 past its origin.
  if (!parallax_) parallax_ = Parallax{local.XY(), camera.Position(), factor};
  // Reread each time, so a changed factor takes effect at the next camera move.
  parallax_->factor = factor;
  const Vector2 placed = parallax_->PositionFor(camera.Position());
  transform.SetLocalPosition({placed.x, placed.y, local.z});
}

}  // namespace stage
