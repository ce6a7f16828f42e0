// The 2D camera: an orthographic view (world units of half the view height) over a world with y
// up, a pan target it eases toward, bounds that keep the view inside the world, and the
// world/screen conversions. Screen pixels have y down with (0, 0) at the top-left.
#pragma once

#include <optional>

#include "stage/render/RenderTypes.h"

namespace stage {

struct CameraBounds {
  float minX = 0.0F;
  float maxX = 0.0F;
  float minY = 0.0F;
  float maxY = 0.0F;
};

class Camera2D final {
 public:
  static constexpr float kMinOrthographicSize = 0.01F;

  void SetViewport(int widthPx, int heightPx);
  [[nodiscard]] int ViewportWidthPx() const { return widthPx_; }
  [[nodiscard]] int ViewportHeightPx() const { return heightPx_; }
  [[nodiscard]] float Aspect() const { return static_cast<float>(widthPx_) / static_cast<float>(heightPx_); }

  // Settable every frame (a tween animates it); the bounds clamp is reapplied at once.
  void SetOrthographicSize(float halfHeightUnits);
  [[nodiscard]] float OrthographicSize() const { return orthographicSize_; }
  [[nodiscard]] float PixelsPerUnit() const { return static_cast<float>(heightPx_) / (2.0F * orthographicSize_); }
  // Half the visible width and height, in world units.
  [[nodiscard]] Vector2 HalfExtents() const { return {orthographicSize_ * Aspect(), orthographicSize_}; }

  // Moves at once (clamped to the bounds) and drops any pan target.
  void SetPosition(Vector2 position);
  [[nodiscard]] Vector2 Position() const { return position_; }

  void SetPanTarget(Vector2 target);
  void ClearPanTarget() { panTarget_.reset(); }
  [[nodiscard]] std::optional<Vector2> PanTarget() const { return panTarget_; }
  // How fast the camera closes on its pan target, per second; 0 jumps straight there.
  void SetSmoothing(float ratePerSecond) { smoothingPerSecond_ = ratePerSecond < 0.0F ? 0.0F : ratePerSecond; }
  [[nodiscard]] float Smoothing() const { return smoothingPerSecond_; }
  // The visible rectangle stays inside the bounds; a view larger than them is centred on them.
  void SetBounds(std::optional<CameraBounds> bounds);
  [[nodiscard]] std::optional<CameraBounds> Bounds() const { return bounds_; }

  // Eases toward the pan target; frame-rate independent.
  void Update(float dtSeconds);

  [[nodiscard]] Vector2 WorldToScreen(Vector2 world) const;
  [[nodiscard]] Vector2 ScreenToWorld(Vector2 screenPx) const;
  // The world point under the screen's lower-left corner.
  [[nodiscard]] Vector2 LowerLeftWorld() const { return position_ - HalfExtents(); }

 private:
  [[nodiscard]] Vector2 Clamped(Vector2 position) const;

  int widthPx_ = 1280;
  int heightPx_ = 720;
  float orthographicSize_ = 5.0F;
  Vector2 position_;
  std::optional<Vector2> panTarget_;
  float smoothingPerSecond_ = 0.0F;
  std::optional<CameraBounds> bounds_;
};

// A background layer that follows the camera by a factor per axis: 0 stays put in the world,
// 1 moves with the camera (looks infinitely far away).
struct Parallax {
  Vector2 origin;
  Vector2 cameraAnchor;
  Vector2 factor{0.5F, 0.5F};

  [[nodiscard]] Vector2 PositionFor(Vector2 cameraPosition) const {
    return origin + Scale(cameraPosition - cameraAnchor, factor);
  }
};

}  // namespace stage
