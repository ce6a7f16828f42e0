/*
 * Steers a unit by giving its rigidbody a velocity once per order and letting physics carry it. An
 * order sets facing, mode flags and velocity; OnStep, called from the object's Updater, then
 * watches the position and ends the lane, destination or throw phase. Straight and TowardsLane do
 * the work for the forward, backward, enemy and home orders, and both cancel a running destination
 * walk. The sibling components are looked up in the updater's begin callback, so the code
 * tolerates their absence.
 */
#include "Engine/Components/Move.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/HasBody.h"
#include "Engine/Components/SkeletonAnimation.h"
#include "Engine/Entities/Entity.h"
#include "stage/base/Random.h"
#include "stage/core/Object.h"
#include "stage/core/Transform.h"
#include "stage/physics/Body.h"
#include "stage/physics/PhysicsScene.h"
#include "stage/physics/Rigidbody2D.h"

namespace Engine::Components {
namespace {

constexpr float kStandingSpeedSquared = 9.9999994e-11F;
constexpr float kNoDistance = 1e-5F;

// Equal within float tolerance, the way the game compares speeds and scales.
bool Approximately(float a, float b) {
  // The tolerance is a millionth of the larger magnitude, so 1.0 and 1.0000005 match; near zero
  // the tiny FLT_MIN term takes over. The test is strict.
  return std::fabs(b - a) < std::max(1e-6F * std::max(std::fabs(a), std::fabs(b)), FLT_MIN * 8.0F);
}

bool IsAlly(const FactionComponent* faction) {
  return faction != nullptr && faction->Faction() == Entities::FactionType::Ally;
}

}  // namespace

stage::Transform* Move::Effect() const { return effect_ ? &effect_->GetTransform() : nullptr; }

stage::Vector2 Move::currentVelocity() const {
  const stage::Rigidbody2D* body = Body();
  if (body == nullptr) return {};
  const b2Vec2 v = body->Velocity();
  return {v.x, v.y};
}

void Move::OnCreate() {
  auto* updater = GetObject().GetComponent<Updater>();
  if (updater == nullptr) return;
  updater->OnBegin([this] {
    rigidbody_ = GetObject().GetComponent<stage::Rigidbody2D>();
    faction_ = GetObject().GetComponent<FactionComponent>();
    skeletonAnimation_ = GetObject().GetComponent<SkeletonAnimation>();
    body_ = GetObject().GetComponent<HasBody>();
    SetVelocity({0.0F, 0.0F});
  });
  // The callback captures this component, so its handle is kept for OnDestroy to remove it.
  updateCallBack_ = updater->AddUpdateCallBack([this](float) { OnStep(); });
}

void Move::OnDestroy() {
  if (auto* updater = GetObject().GetComponent<Updater>()) updater->RemoveUpdateCallBack(updateCallBack_);
}

// A pending arrival callback is not run: OnStep fires it only while the destination flag is set,
// and the next MoveToDestination replaces it.
void Move::StopMoving() {
  isMoving_ = false;
  isMoveToDestination_ = false;
  SetVelocity({0.0F, 0.0F});
}

void Move::SetVelocity(stage::Vector2 velocity) {
  if (stage::Rigidbody2D* body = Body()) body->SetVelocity({velocity.x, velocity.y});
}

bool Move::IsStanding() const {
  const stage::Vector2 v = currentVelocity();
  return v.x * v.x + v.y * v.y < kStandingSpeedSquared;
}

bool Move::IsFaceToForward() const {
  const stage::Transform* body = body_ != nullptr ? body_->Body() : nullptr;
  return body != nullptr && Approximately(body->LocalScale().x, 1.0F);
}

void Move::Face(bool forward) {
  // While the skeleton animation must not be suspended the facing stays as it is, and
  // GetRandomSpeed returns 0. An order given then sets its flags but no speed.
  if (skeletonAnimation_ != nullptr && skeletonAnimation_->IsShouldNotSuspend(ActionAnimation::None)) return;
  if (stage::Transform* body = body_ != nullptr ? body_->Body() : nullptr) {
    body->SetLocalScale({forward ? 1.0F : -1.0F, 1.0F, 1.0F});
  }
  if (stage::Transform* effect = Effect()) effect->SetLocalEulerAngles({0.0F, forward ? 0.0F : 180.0F, 0.0F});
}

void Move::FaceToForward() { Face(true); }
void Move::FaceToBackward() { Face(false); }

// Allies face right towards the enemy; any other faction, or a missing one, faces left.
void Move::FaceToEnemy() {
  if (IsAlly(faction_)) {
    FaceToForward();
  } else {
    FaceToBackward();
  }
}

void Move::FaceToHome() {
  if (IsAlly(faction_)) {
    FaceToBackward();
  } else {
    FaceToForward();
  }
}

void Move::FaceToPoint(stage::Vector3 point) {
  if (point.x >= GetTransform().LocalPosition().x) {
    FaceToForward();
  } else {
    FaceToBackward();
  }
}

void Move::JumpToSlash() { SetVelocity({IsFaceToForward() ? 1.0F : -1.0F, 0.0F}); }

float Move::GetRandomSpeed() const {
  if (skeletonAnimation_ != nullptr && skeletonAnimation_->IsShouldNotSuspend(ActionAnimation::None)) return 0.0F;
  // The result is random per call: speed_ 1 gives 0.9 to 1.35, speed_ 2 gives 1.4 to 2.1, both
  // before SkillSpeed. Repeating an order therefore changes the pace.
  const float pace = Approximately(speed_, 1.0F) ? 0.9F : 0.7F;
  return SkillSpeed * (stage::Random::Shared().Range(1.0F, 1.5F) * speed_ * pace);
}

void Move::MoveToEnemy() {
  // A kinematic body follows its velocity without gravity or forces bending the path.
  if (stage::Rigidbody2D* body = Body()) body->SetType(stage::BodyType::Kinematic);
  isMoving_ = true;
  Straight(IsAlly(faction_));
}

void Move::MoveBackHome() {
  if (stage::Rigidbody2D* body = Body()) body->SetType(stage::BodyType::Kinematic);
  isMoving_ = true;
  Straight(!IsAlly(faction_));
}

void Move::MoveToEnemy(float y) {
  const Entities::Entity* entity = Entity();
  const bool miner = entity != nullptr && !entity->ClassChain().empty() && entity->ClassChain().front() == "Miner";
  // Already on its way to that lane.
  if (y == attackY_ && !miner) return;
  if (stage::Rigidbody2D* body = Body()) body->SetType(stage::BodyType::Kinematic);
  attackY_ = y;
  isMoving_ = true;
  TowardsLane(IsAlly(faction_), y);
}

void Move::MoveBackHome(float y) {
  if (stage::Rigidbody2D* body = Body()) body->SetType(stage::BodyType::Kinematic);
  isMoving_ = true;
  TowardsLane(!IsAlly(faction_), y);
}

void Move::MoveForward() { Straight(true); }
void Move::MoveBackward() { Straight(false); }
void Move::MoveForward(float y) { TowardsLane(true, y); }
void Move::MoveBackward(float y) { TowardsLane(false, y); }

void Move::Straight(bool forward) {
  if (forward) {
    FaceToForward();
  } else {
    FaceToBackward();
  }
  isMoveToDestination_ = false;
  isMoveToY_ = false;
  isForward_ = forward;
  const float s = GetRandomSpeed();
  SetVelocity({forward ? s : -s, 0.0F});
}

void Move::TowardsLane(bool forward, float y) {
  if (forward) {
    FaceToForward();
  } else {
    FaceToBackward();
  }
  destinateY_ = y;
  isMoveToY_ = true;
  isMoveUp_ = GetTransform().LocalPosition().y < y;
  isMoveToDestination_ = false;
  isForward_ = forward;
  const float s = GetRandomSpeed();
  // Both axes get the same speed, a 45 degree path: a lane 2 above is reached 2 further along,
  // then OnStep calls Straight. A unit already on its lane starts downwards and is straightened at
  // the next step.
  SetVelocity({forward ? s : -s, isMoveUp_ ? s : -s});
}

void Move::MoveToDestination(stage::Vector3 position, Callback callback, float speedFactor) {
  destinationCallback_ = std::move(callback);
  destinationPosition_ = position;
  const stage::Vector3 here = GetTransform().LocalPosition();
  isForward_ = here.x <= position.x;
  if (isForward_) {
    FaceToForward();
  } else {
    FaceToBackward();
  }
  isMoving_ = true;
  isMoveToY_ = false;
  isMoveToDestination_ = true;
  const stage::Vector3 delta = position - here;
  const float distance = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
  // Avoids dividing by zero. The destination flag is already set, so the callback still runs from
  // the next OnStep.
  if (distance <= kNoDistance) {
    SetVelocity({0.0F, 0.0F});
    return;
  }
  const float s = GetRandomSpeed() * speedFactor / distance;
  SetVelocity({delta.x * s, delta.y * s});
}

float Move::Gravity() const {
  const stage::Rigidbody2D* body = Body();
  const stage::Body* physics = body != nullptr ? body->GetBody() : nullptr;
  return physics != nullptr && physics->SceneAlive() ? physics->Scene().Gravity().y : -10.0F;
}

void Move::Thrown(stage::Vector3 target, Callback callback, float speed) {
  thrownCallback_ = std::move(callback);
  thrownTarget_ = target;
  const stage::Vector3 p = GetTransform().LocalPosition();
  const float dx = target.x - p.x;
  const float dy = target.y - p.y;
  const float t = std::hypot(dx, dy) / (speed * kThrowPace);
  // Written as a negation so that NaN, from zero distance at zero speed, also lands at once.
  if (!(t > kNoDistance) || !std::isfinite(t)) {
    // No flight to make (no distance, or no speed): a velocity of x / 0 would never land.
    Land();
    return;
  }
  stage::Rigidbody2D* body = Body();
  if (body != nullptr) {
    body->SetType(stage::BodyType::Dynamic);
    // Reset first, so the factor applied below does not build up over repeated throws.
    body->SetGravityScale(1.0F);
  }
  // Solves dy = vy * t - g * t * t / 2 for vy. With gravity -10, dx 4, dy 0 and t 1 this gives (4,
  // 5). Scaling velocity by k keeps that arc when gravity is scaled by k squared.
  const stage::Vector2 v{dx / t, dy / t + std::fabs(Gravity()) * 0.5F * t};
  if (body != nullptr) body->SetGravityScale(body->GravityScale() * kThrowGravityFactor);
  SetVelocity(v * kThrowVelocityFactor);
  isThrown_ = true;
}

void Move::Land() {
  isThrown_ = false;
  if (stage::Rigidbody2D* body = Body()) {
    body->SetType(stage::BodyType::Kinematic);
    body->SetGravityScale(0.0F);
  }
  SetVelocity({0.0F, 0.0F});
  GetTransform().SetLocalPosition({GetTransform().LocalPosition().x, thrownTarget_.y, 0.0F});
  // The callback is taken out before it runs, so it may start another throw without its new
  // callback being lost.
  if (Callback landed = std::exchange(thrownCallback_, nullptr)) landed();
}

void Move::OnStep() {
  if (IsStanding()) attackY_ = -1.0F;
  stage::Transform& transform = GetTransform();
  // Only a falling unit lands; otherwise a throw to its own height would end as it takes off.
  if (isThrown_ && currentVelocity().y < 0.0F && transform.LocalPosition().y <= thrownTarget_.y) Land();
  if (isMoving_) {
    stage::Vector3 position = transform.LocalPosition();
    position.z = position.y;
    transform.SetLocalPosition(position);
  }
  const stage::Vector3 here = transform.LocalPosition();
  if (isMoveToDestination_) {
    const float dx = here.x - destinationPosition_.x;
    const float dy = here.y - destinationPosition_.y;
    if (dx * dx + dy * dy <= kArrivalRadius * kArrivalRadius) {
      // Cleared before the callback, which may order the next walk. Arrival does not zero the
      // velocity: the unit keeps drifting unless the callback stops or redirects it.
      isMoveToDestination_ = false;
      if (Callback arrived = std::exchange(destinationCallback_, nullptr)) arrived();
    }
    return;
  }
  if (isMoveToY_ && ((isMoveUp_ && here.y >= destinateY_) || (!isMoveUp_ && here.y <= destinateY_))) {
    Straight(isForward_);
  }
}

}  // namespace Engine::Components
