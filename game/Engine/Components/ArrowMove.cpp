/*
 * Launches the body with the velocity that brings it to the target under gravity, then watches
 * each Updater step for the landing. Fly sets the velocity, OnStep turns the arrow and detects the
 * landing, and Freeze stops it and schedules the stored callback.
 */
#include "Engine/Components/ArrowMove.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "Engine/Components/Updater.h"
#include "stage/core/Object.h"
#include "stage/core/Transform.h"
#include "stage/physics/Body.h"
#include "stage/physics/PhysicsScene.h"
#include "stage/physics/Rigidbody2D.h"
#include "stage/tween/Tweens.h"

namespace Engine::Components {
namespace {

constexpr float kNoTime = 1e-5F;
constexpr float kStill = 1e-6F;

}  // namespace

void ArrowMove::OnCreate() {
  auto* updater = GetObject().GetComponent<Updater>();
  if (updater == nullptr) return;
  updater->OnBegin([this] {
    body_ = GetObject().GetComponent<stage::Rigidbody2D>();
    if (stage::Rigidbody2D* body = body_.Get()) body->SetVelocity({0.0F, 0.0F});
  });
  updater->OnUpdate([this](float) { OnStep(); });
}

void ArrowMove::Fly(stage::Vector3 target, LandedCallback callback, float speed) {
  target_ = target;
  // Stored before the early landing below, because Freeze schedules this callback.
  callback_ = std::move(callback);
  if (!body_) body_ = GetObject().GetComponent<stage::Rigidbody2D>();
  stage::Rigidbody2D* body = body_.Get();
  const stage::Vector3 p = GetTransform().LocalPosition();
  const float dx = target.x - p.x;
  const float dy = target.y - p.y;
  const float t = std::hypot(dx, dy) / (speed * kFlightPace);
  // Written as a negation so that a NaN time also lands at once; a speed of zero gives an infinite
  // or NaN time.
  if (body == nullptr || !(t > kNoTime) || !std::isfinite(t)) {
    // Nowhere to fly: a velocity of x / 0 would never land.
    GetTransform().SetLocalPosition({target.x, target.y, p.z});
    Freeze();
    return;
  }
  body->SetGravityScale(1.0F);
  const stage::Body* physics = body->GetBody();
  const float g = physics != nullptr && physics->SceneAlive() ? physics->Scene().Gravity().y : -10.0F;
  // The upward part cancels the fall over t. For dx = 30, dy = 0, speed 1 and gravity -10, t is 30
  // / 15 = 2, so the velocity is (15, 10).
  body->SetVelocity({dx / t, dy / t + std::fabs(g) * 0.5F * t});
}

void ArrowMove::Freeze() {
  if (stage::Rigidbody2D* body = body_.Get()) {
    body->SetVelocity({0.0F, 0.0F});
    body->SetGravityScale(0.0F);
  }
  GetTransform().SetLocalEulerAngles({0.0F, 0.0F, lastRotate_});
  Callback();
}

void ArrowMove::Callback() {
  // Tied to this use: an arrow killed and given back to its pool never runs the callback of
  // its last flight during its next one.
  stage::DelayedCall(kLandedSeconds, [this] {
    // The exchange empties the slot before the call, so the callback runs once and may itself
    // store a new one through Fly.
    if (IsAlive() && callback_) std::exchange(callback_, nullptr)();
  }).SetLink(GetObject().UseLife());
}

void ArrowMove::OnStep() {
  const stage::Rigidbody2D* body = body_.Get();
  if (body == nullptr || !IsAlive()) return;
  const b2Vec2 v = body->Velocity();
  // A frozen arrow has no velocity, so it stops here and doesn't land again on each step.
  if (std::fabs(v.x) < kStill) return;
  // Only a falling arrow can land: on the way up it may still be below the target's height.
  if (v.y < 0.0F && GetTransform().LocalPosition().y <= target_.y) {
    Freeze();
    return;
  }
  lastRotate_ = std::atan2(v.y, v.x) * 180.0F / std::numbers::pi_v<float>;
  GetTransform().SetLocalEulerAngles({0.0F, 0.0F, lastRotate_});
}

}  // namespace Engine::Components
