/*
 * Each late update turns the weighted target positions into a pan target on the main camera, and
 * the camera's own update does the moving. Movement comes back through the render system's
 * CameraMoved event, whose handler copies the camera position onto the rig's transform. Smoothing
 * and bounds are kept in the rig and pushed to the camera, so they survive having no camera yet.
 * The camera is looked up afresh on each use rather than stored.
 */
#include "stage/render/CameraRig.h"

#include <algorithm>

#include "stage/base/Log.h"
#include "stage/core/Object.h"
#include "stage/render/RenderSystem.h"
#include "stage/tween/TweenManager.h"
#include "stage/tween/Tweens.h"

namespace stage {

CameraRig::CameraRig(const CameraRig& other)
    : ComponentOf(other),
      targets_(other.targets_),
      smoothingPerSecond_(other.smoothingPerSecond_),
      bounds_(other.bounds_) {}

void CameraRig::AddTarget(Object& target, float horizontalInfluence, float verticalInfluence) {
  targets_.push_back({Handle<Object>(&target), horizontalInfluence, verticalInfluence});
}

void CameraRig::RemoveTarget(const Object& target) {
  // Removes duplicate entries for the object too; entries whose handle reads null stay listed and
  // are skipped when following.
  std::erase_if(targets_, [&target](const CameraTarget& entry) { return entry.target.Get() == &target; });
}

void CameraRig::SetSmoothing(float ratePerSecond) {
  smoothingPerSecond_ = std::max(0.0F, ratePerSecond);
  // A disabled rig only stores the value; WatchCamera pushes it when it next connects.
  if (Camera2D* camera = MainCamera(); camera != nullptr && IsActiveAndEnabled()) ApplySettings(*camera);
}

void CameraRig::SetBounds(std::optional<CameraBounds> bounds) {
  bounds_ = bounds;
  if (Camera2D* camera = MainCamera(); camera != nullptr && IsActiveAndEnabled()) ApplySettings(*camera);
}

// Each axis is a separate weighted average. Targets at x = 0 and x = 10 with horizontal influences
// 1 and 0.5 give 5 / 1.5, about 3.33. Zero total weight falls back to `current`, which also avoids
// dividing by zero.
Vector2 CameraRig::FollowedPosition(Vector2 current) const {
  Vector2 sum;
  Vector2 weight;
  for (const CameraTarget& entry : targets_) {
    const Object* target = entry.target.Get();
    if (target == nullptr) continue;
    const Vector3 at = target->GetTransform().Position();
    const float h = std::clamp(entry.horizontalInfluence, 0.0F, 1.0F);
    const float v = std::clamp(entry.verticalInfluence, 0.0F, 1.0F);
    sum = sum + Vector2{at.x * h, at.y * v};
    weight = weight + Vector2{h, v};
  }
  return {weight.x > 0.0F ? sum.x / weight.x : current.x, weight.y > 0.0F ? sum.y / weight.y : current.y};
}

Tween CameraRig::AnimateOrthoSize(float size, double durationSeconds, Ease ease) {
  if (MainCamera() == nullptr) {
    Log::Warning("CameraRig: no render system, orthographic size not animated");
    return {};
  }
  // Runs before the new tween exists, since SetTarget below gives that one the same target and
  // Kill would end it too.
  TweenManager::Main().Kill(this);
  // The camera is looked up at every step: the render system may go before the tween does.
  Tween tween = TweenFloat(
      [] {
        const Camera2D* camera = MainCamera();
        return camera != nullptr ? camera->OrthographicSize() : 0.0F;
      },
      [](float value) {
        if (Camera2D* camera = MainCamera()) camera->SetOrthographicSize(value);
      },
      size, durationSeconds);
  tween.SetEase(ease).SetTarget(this, Life());
  return tween;
}

void CameraRig::MoveInstantly(Vector2 position) {
  Camera2D* camera = MainCamera();
  if (camera == nullptr) return;
  camera->SetPosition(position);
  // Updates the transform directly, so it is right even while the rig is not connected to
  // CameraMoved.
  FollowCamera(*camera);
}

Vector2 CameraRig::Position() const {
  const Camera2D* camera = MainCamera();
  return camera != nullptr ? camera->Position() : GetTransform().Position().XY();
}

float CameraRig::LocalY() const { return GetTransform().LocalPosition().y; }

Camera2D* CameraRig::MainCamera() {
  RenderSystem* system = RenderSystem::Current();
  return system != nullptr ? &system->Camera() : nullptr;
}

void CameraRig::OnEnable() { WatchCamera(); }

void CameraRig::OnLateUpdate() {
  Camera2D* camera = MainCamera();
  if (camera == nullptr) return;
  // Retried every frame because a render system may have appeared since OnEnable; once connected
  // it returns at once.
  WatchCamera();
  camera->SetPanTarget(FollowedPosition(camera->Position()));
}

void CameraRig::OnDisable() {
  if (Camera2D* camera = MainCamera()) camera->ClearPanTarget();
}

void CameraRig::ApplySettings(Camera2D& camera) const {
  camera.SetSmoothing(smoothingPerSecond_);
  camera.SetBounds(bounds_);
}

void CameraRig::WatchCamera() {
  RenderSystem* system = RenderSystem::Current();
  if (system == nullptr || cameraMoved_.Connected()) return;
  cameraMoved_ = system->CameraMoved().Connect([this](const Camera2D& camera) { FollowCamera(camera); }, EnabledLife());
  ApplySettings(system->Camera());
  // Aligns the transform now instead of waiting for the next CameraMoved.
  FollowCamera(system->Camera());
}

void CameraRig::FollowCamera(const Camera2D& camera) {
  const Vector3 current = GetTransform().Position();
  // Keeps the object's own z, as the camera has only x and y.
  GetTransform().SetPosition({camera.Position().x, camera.Position().y, current.z});
}

}  // namespace stage
