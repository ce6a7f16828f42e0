/*
 * Keeps a game body and its Box2D counterpart in step. Setters replace or ignore unusable numbers,
 * remember the accepted ones and pass on what the current type allows, so that a later type change
 * can apply the rest. Around a simulation step BeforeStep takes over a pose changed by the owner
 * and AfterStep hands the simulated one back; the last synced pose decides whether the owner
 * moved. Calls that can end contacts finish by dispatching the pending events, after the body's
 * own state is settled.
 */
#include "stage/physics/Body.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cstdint>

#include "stage/base/Log.h"
#include "stage/physics/PhysicsScene.h"

namespace stage {
namespace {

// Heavy enough that a dynamic body bouncing off a kinematic one moves it by nothing measurable.
constexpr float kKinematicMass = 1.0e6F;
constexpr float kDegreesPerRadian = 180.0F / b2_pi;

bool Usable(const BodyPose& pose) { return pose.position.IsValid() && b2IsValid(pose.angleDegrees); }

}  // namespace

// Unusable numbers in the definition fall back to defaults instead of failing: a mass of 0 or NaN
// becomes 1, and a non-finite pose becomes the origin with no rotation.
Body::Body(PhysicsScene& scene, const BodyDef& def)
    : scene_(scene),
      sceneLife_(scene.Watch()),
      type_(def.type),
      gravityScale_(b2IsValid(def.gravityScale) ? def.gravityScale : 1.0F),
      mass_(def.mass > 0.0F && b2IsValid(def.mass) ? def.mass : 1.0F),
      freezeRotation_(def.freezeRotation),
      enabled_(def.enabled),
      kinematicVelocity_(def.velocity.IsValid() ? def.velocity : b2Vec2(0.0F, 0.0F)),
      syncedPose_(Usable(def.pose) ? def.pose : BodyPose{}) {
  b2BodyDef bodyDef;
  bodyDef.type = type_ == BodyType::Static ? b2_staticBody : b2_dynamicBody;
  bodyDef.position = syncedPose_.position;
  bodyDef.angle = syncedPose_.angleDegrees / kDegreesPerRadian;
  bodyDef.linearVelocity = kinematicVelocity_;
  // Only a kinematic body standing still may sleep (see AllowRest); it starts awake.
  bodyDef.allowSleep = false;
  bodyDef.fixedRotation = freezeRotation_;
  bodyDef.enabled = enabled_;
  // Leads from the native body back to this object; the address stays valid because a Body cannot
  // be copied or moved.
  bodyDef.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  body_ = scene.World().CreateBody(&bodyDef);
  syncedAngleRadians_ = body_->GetAngle();
  ApplyType();
  scene.Register(*this);
}

Body::~Body() {
  // With the scene gone its world is gone too, so the native body must not be touched.
  if (!SceneAlive()) return;
  scene_.Unregister(*this);
  // Detaching first records the partners' exits while this side's colliders still exist.
  for (const auto& collider : colliders_) collider->Detach();
  scene_.World().DestroyBody(body_);
  body_ = nullptr;
  colliders_.clear();
  scene_.DispatchPending();
}

void Body::SetType(BodyType type) {
  if (type == type_) return;
  // Taken before the native type changes, because Box2D zeroes the velocity of a body that turns
  // static. A body falling at (0, -5) goes on at that speed when it becomes kinematic.
  if (type_ == BodyType::Dynamic) kinematicVelocity_ = body_->GetLinearVelocity();
  const bool staticChange = type_ == BodyType::Static || type == BodyType::Static;
  type_ = type;
  // Kinematic and dynamic share one native type, so only a change to or from static reaches Box2D.
  // That call also recomputes the mass from the fixtures, which is why ApplyType has to follow it.
  if (staticChange) body_->SetType(type == BodyType::Static ? b2_staticBody : b2_dynamicBody);
  ApplyType();
  scene_.DispatchPending();
}

void Body::ApplyType() {
  if (type_ == BodyType::Static) return;
  body_->SetGravityScale(type_ == BodyType::Dynamic ? gravityScale_ : 0.0F);
  RefreshMass();
  if (type_ == BodyType::Kinematic) body_->SetLinearVelocity(kinematicVelocity_);
}

// Sets mass and inertia by hand in place of what Box2D derives from fixture densities, and so must
// run again whenever the fixtures change.
void Body::RefreshMass() {
  if (!SceneAlive() || type_ == BodyType::Static) return;
  b2MassData massData;
  massData.center.SetZero();
  massData.I = 0.0F;
  if (type_ == BodyType::Kinematic) {
    massData.mass = kKinematicMass;
  } else {
    massData.mass = mass_;
    if (!freezeRotation_) {
      float area = 0.0F;
      float inertia = 0.0F;
      for (const auto& collider : colliders_) {
        if (collider->Fixture() == nullptr) continue;
        b2MassData shapeMass;
        // With density 1 the mass of a shape equals its area, and its inertia is taken about the
        // body's origin, which matches the centre set above.
        collider->Fixture()->GetShape()->ComputeMass(&shapeMass, 1.0F);
        area += shapeMass.mass;
        inertia += shapeMass.I;
      }
      // Scales the inertia from area to the real mass. A centred 2 by 2 box has area 4 and inertia
      // 2.667, so mass 3 gives 2.667 * 3 / 4 = 2. Without any area it stays zero and contacts
      // cannot turn the body.
      massData.I = area > 0.0F ? inertia * mass_ / area : 0.0F;
    }
  }
  body_->SetMassData(&massData);
}

BodyPose Body::Pose() const {
  if (!SceneAlive()) return syncedPose_;
  // An unchanged angle keeps the degrees it was given, so a pose survives the round trip exactly.
  const float angle = body_->GetAngle();
  return {body_->GetPosition(), angle == syncedAngleRadians_ ? syncedPose_.angleDegrees : angle * kDegreesPerRadian};
}

void Body::SetPose(const BodyPose& pose) {
  if (!Teleport(pose)) return;
  // The owner has to learn the pose at once; otherwise the next BeforeStep would read its old one,
  // see a difference and teleport the body back.
  if (owner_ != nullptr) owner_->WritePose(pose);
}

bool Body::Teleport(const BodyPose& pose) {
  if (!Usable(pose)) {
    Log::Warning("Physics: ignored a non-finite body pose");
    return false;
  }
  body_->SetTransform(pose.position, pose.angleDegrees / kDegreesPerRadian);
  syncedPose_ = pose;
  // Read back from the body, so that Pose can compare for exact equality later.
  syncedAngleRadians_ = body_->GetAngle();
  Wake();
  return true;
}

void Body::Wake() {
  // A static body is never awake itself; what it may now overlap or leave could be asleep.
  if (type_ == BodyType::Static) {
    scene_.WakeAll();
  } else {
    body_->SetAwake(true);
  }
}

void Body::AllowRest() {
  // The comparisons are exact on purpose of the rule: Box2D lets a body sleep below a small speed,
  // so a slow mover at (0.001, 0) would stop if it were allowed to rest.
  const bool still = type_ == BodyType::Kinematic && enabled_ && kinematicVelocity_.x == 0.0F &&
                     kinematicVelocity_.y == 0.0F && body_->GetAngularVelocity() == 0.0F;
  // Refusing wakes the body, so anything that starts moving is awake for the step.
  if (still != body_->IsSleepingAllowed()) body_->SetSleepingAllowed(still);
}

b2Vec2 Body::Velocity() const {
  switch (type_) {
    case BodyType::Static: return {0.0F, 0.0F};
    case BodyType::Kinematic: return kinematicVelocity_;
    case BodyType::Dynamic: break;
  }
  return body_->GetLinearVelocity();
}

void Body::SetVelocity(b2Vec2 velocity) {
  if (!velocity.IsValid()) {
    Log::Warning("Physics: ignored a non-finite velocity");
    return;
  }
  if (type_ == BodyType::Static) return;
  // Also stored while dynamic, where it has no effect: SetType overwrites it with the real
  // velocity when the body leaves that type.
  kinematicVelocity_ = velocity;
  body_->SetLinearVelocity(velocity);
}

float Body::AngularVelocityDegrees() const { return body_->GetAngularVelocity() * kDegreesPerRadian; }

void Body::SetAngularVelocityDegrees(float degreesPerSecond) {
  if (!b2IsValid(degreesPerSecond)) return;
  body_->SetAngularVelocity(degreesPerSecond / kDegreesPerRadian);
}

void Body::SetGravityScale(float scale) {
  if (!b2IsValid(scale)) return;
  gravityScale_ = scale;
  // Reaches Box2D only while dynamic; a kinematic body keeps zero gravity and the new scale waits
  // for a type change.
  ApplyType();
}

void Body::SetMass(float mass) {
  // Written as a negated comparison so that NaN is refused along with zero and negative values.
  if (!(mass > 0.0F) || !b2IsValid(mass)) return;
  mass_ = mass;
  RefreshMass();
}

void Body::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  body_->SetEnabled(enabled);
  if (enabled) Wake();
  scene_.DispatchPending();
}

Collider& Body::AddCollider(const ColliderDef& def) {
  // The collider is held by pointer, so the returned reference survives growth of the vector and
  // ends with RemoveCollider or the body.
  Collider& collider = *colliders_.emplace_back(std::make_unique<Collider>(*this, def));
  RefreshMass();
  return collider;
}

void Body::RemoveCollider(Collider& collider) {
  const auto it = std::find_if(colliders_.begin(), colliders_.end(),
                               [&collider](const auto& owned) { return owned.get() == &collider; });
  // A collider of another body is ignored. After the erase below the parameter refers to a
  // destroyed object.
  if (it == colliders_.end()) return;
  (*it)->Detach();
  colliders_.erase(it);
  RefreshMass();
  scene_.DispatchPending();
}

// The owner is not kept alive by this pointer, so it must be cleared with null before the owner
// goes away.
void Body::SetOwner(IBodyOwner* owner) { owner_ = owner; }

void Body::BeforeStep() {
  if (owner_ != nullptr) {
    const BodyPose pose = owner_->ReadPose();
    // The synced pose is what the owner was last given, so an owner that has not moved causes no
    // teleport and no wake-up.
    if (!(pose == syncedPose_)) Teleport(pose);
  }
  // Contacts with dynamic bodies nudge the heavy stand-in; a kinematic body keeps its velocity.
  if (type_ == BodyType::Kinematic) body_->SetLinearVelocity(kinematicVelocity_);
  AllowRest();
}

void Body::AfterStep() {
  if (type_ == BodyType::Static || !enabled_) return;
  // Must run before the angle is updated: Pose compares with the old angle, and a body that turned
  // would otherwise report its old degrees.
  syncedPose_ = Pose();
  syncedAngleRadians_ = body_->GetAngle();
  if (owner_ != nullptr) owner_->WritePose(syncedPose_);
}

void Body::Deliver(const ContactEvent& event) const {
  if (!handler_) return;
  // A copy, so that a handler may replace or clear itself while it runs.
  const ContactHandler handler = handler_;
  handler(event);
}

}  // namespace stage
