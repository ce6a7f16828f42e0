// The battle camera's rig: follows the weighted position of an ordered list of targets, each with
// a horizontal and a vertical influence, by driving the main camera's pan target (which eases
// there at the rig's rate, frame-rate independently); animates the orthographic size by a tween;
// and keeps its object's transform on the camera, so its local position reads where the camera is.
#pragma once

#include <optional>
#include <vector>

#include "stage/base/Event.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/render/Camera2D.h"
#include "stage/tween/Tween.h"

namespace stage {

struct CameraTarget {
  Handle<Object> target;
  // Weights in 0..1 of the target's x and y in the followed position.
  float horizontalInfluence = 1.0F;
  float verticalInfluence = 1.0F;
};

class CameraRig final : public ComponentOf<CameraRig> {
 public:
  CameraRig() = default;
  // A copy follows the same targets; it subscribes to the camera on its own.
  CameraRig(const CameraRig& other);

  void AddTarget(Object& target, float horizontalInfluence = 1.0F, float verticalInfluence = 1.0F);
  void RemoveTarget(const Object& target);
  // In the order added; influences may be changed in place (values outside 0..1 count as clamped).
  [[nodiscard]] std::vector<CameraTarget>& Targets() { return targets_; }
  [[nodiscard]] const std::vector<CameraTarget>& Targets() const { return targets_; }

  // How fast the camera closes on the followed position, per second; 0 keeps it there exactly.
  void SetSmoothing(float ratePerSecond);
  [[nodiscard]] float Smoothing() const { return smoothingPerSecond_; }
  // The visible rectangle stays inside the bounds (see Camera2D::SetBounds).
  void SetBounds(std::optional<CameraBounds> bounds);
  [[nodiscard]] std::optional<CameraBounds> Bounds() const { return bounds_; }

  // The targets' weighted position; an axis on which no live target has influence keeps
  // `current`'s value.
  [[nodiscard]] Vector2 FollowedPosition(Vector2 current) const;

  // Tweens the camera's orthographic size; a new animation replaces one still running.
  Tween AnimateOrthoSize(float size, double durationSeconds, Ease ease);
  // Puts the camera at the position at once (clamped to the bounds); following resumes from there.
  void MoveInstantly(Vector2 position);

  // The camera's position, and the rig object's local y (kept on the camera).
  [[nodiscard]] Vector2 Position() const;
  [[nodiscard]] float LocalY() const;

  // The main camera of the current render system, or null without one.
  [[nodiscard]] static Camera2D* MainCamera();

 protected:
  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  void ApplySettings(Camera2D& camera) const;
  // Takes over the current render system's camera unless already done: the rig may be enabled
  // before the render system exists, or outlive it.
  void WatchCamera();
  void FollowCamera(const Camera2D& camera);

  std::vector<CameraTarget> targets_;
  float smoothingPerSecond_ = 5.0F;
  std::optional<CameraBounds> bounds_;
  Connection cameraMoved_;
};

}  // namespace stage
