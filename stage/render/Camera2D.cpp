/*
 * Maps between world units and screen pixels and moves a 2D camera within optional bounds. Changes
 * to size, bounds or position clamp the position at once, while a pan target is only approached in
 * Update.
 */
#include "stage/render/Camera2D.h"

#include <algorithm>
#include <cmath>

namespace stage {
namespace {

float ClampAxis(float value, float half, float low, float high) {
  // A view that fills the bounds is centred: with bounds 0 to 10, half 6 gives 5, while half 3
  // turns a value of 9 into 7.
  if (high - low <= 2.0F * half) return (low + high) * 0.5F;
  return std::clamp(value, low + half, high - half);
}

}  // namespace

void Camera2D::SetViewport(int widthPx, int heightPx) {
  widthPx_ = std::max(1, widthPx);
  heightPx_ = std::max(1, heightPx);
  position_ = Clamped(position_);
}

void Camera2D::SetOrthographicSize(float halfHeightUnits) {
  orthographicSize_ =
      std::isfinite(halfHeightUnits) ? std::max(kMinOrthographicSize, halfHeightUnits) : orthographicSize_;
  position_ = Clamped(position_);
}

void Camera2D::SetPosition(Vector2 position) {
  position_ = Clamped(position);
  // Otherwise the next Update would pull the camera away again.
  panTarget_.reset();
}

void Camera2D::SetPanTarget(Vector2 target) { panTarget_ = target; }

void Camera2D::SetBounds(std::optional<CameraBounds> bounds) {
  bounds_ = bounds;
  position_ = Clamped(position_);
}

void Camera2D::Update(float dtSeconds) {
  if (!panTarget_) return;
  const Vector2 goal = Clamped(*panTarget_);
  if (smoothingPerSecond_ <= 0.0F) {
    position_ = goal;
    return;
  }
  // The share of distance left depends on elapsed time, not frame count: at rate 5, 0.2 s leaves
  // about 37 percent, in one step or in two of 0.1 s.
  const float keep = std::exp(-smoothingPerSecond_ * std::max(0.0F, dtSeconds));
  position_ = Clamped(goal + (position_ - goal) * keep);
}

Vector2 Camera2D::WorldToScreen(Vector2 world) const {
  const float ppu = PixelsPerUnit();
  // Screen y grows downwards and world y upwards, hence the flipped sign.
  return {(world.x - position_.x) * ppu + static_cast<float>(widthPx_) * 0.5F,
          static_cast<float>(heightPx_) * 0.5F - (world.y - position_.y) * ppu};
}

Vector2 Camera2D::ScreenToWorld(Vector2 screenPx) const {
  const float ppu = PixelsPerUnit();
  return {position_.x + (screenPx.x - static_cast<float>(widthPx_) * 0.5F) / ppu,
          position_.y + (static_cast<float>(heightPx_) * 0.5F - screenPx.y) / ppu};
}

Vector2 Camera2D::Clamped(Vector2 position) const {
  if (!bounds_) return position;
  const Vector2 half = HalfExtents();
  return {ClampAxis(position.x, half.x, bounds_->minX, bounds_->maxX),
          ClampAxis(position.y, half.y, bounds_->minY, bounds_->maxY)};
}

}  // namespace stage
