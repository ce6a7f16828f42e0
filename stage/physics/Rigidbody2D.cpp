/*
 * Keeps a physics body in step with its object. Settings go to def_ and, while a body exists, to
 * the body too, whose values the getters then report. EnsureBody makes the body once the scene has
 * a physics world; OnEnable and OnDisable then switch it on and off.
 */
#include "stage/physics/Rigidbody2D.h"

#include "stage/physics/Collider2D.h"
#include "stage/physics/PhysicsWorld2D.h"
#include "stage/physics/TransformPose.h"

namespace stage {

Rigidbody2D::Rigidbody2D(BodyType type) {
  def_.type = type;
  made_ = def_;
}

// Reads through the getters, so the copy takes the live body's current velocity, not the one last
// set. made_ is filled last, so the pool reset returns to these values.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other) : ComponentOf(other), IBodyOwner(other), def_(other.def_) {
  def_.type = other.Type();
  def_.velocity = other.Velocity();
  def_.gravityScale = other.GravityScale();
  def_.mass = other.Mass();
  made_ = def_;
}

Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::SetType(BodyType type) {
  def_.type = type;
  if (body_ != nullptr) body_->SetType(type);
}

void Rigidbody2D::SetVelocity(b2Vec2 velocity) {
  if (!velocity.IsValid()) return;
  def_.velocity = velocity;
  if (body_ != nullptr) body_->SetVelocity(velocity);
}

void Rigidbody2D::SetGravityScale(float scale) {
  def_.gravityScale = scale;
  if (body_ != nullptr) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetMass(float mass) {
  def_.mass = mass;
  if (body_ != nullptr) body_->SetMass(mass);
}

Body* Rigidbody2D::EnsureBody() {
  if (body_ != nullptr) return body_.get();
  PhysicsScene* physics = PhysicsWorld2D::For(GetObject());
  if (physics == nullptr) {
    // The wait ends in OnEnable, which calls EnsureBody again; an inactive object gets its body at
    // a later OnEnable.
    PhysicsWorld2D::AwaitWorld(GetObject(), this, Life(), [this] {
      if (IsActiveAndEnabled()) OnEnable();
    });
    return nullptr;
  }
  // Works on a copy, so the current pose and enabled state stay out of the kept settings.
  BodyDef def = def_;
  def.pose = ReadPose();
  // OnEnable switches it on; an object created inactive keeps its body out of the world.
  def.enabled = IsActiveAndEnabled();
  body_ = physics->CreateBody(def);
  body_->SetOwner(this);
  body_->SetContactHandler([this](const ContactEvent& event) { Collider2D::Deliver(GetObject(), event); });
  return body_.get();
}

void Rigidbody2D::OnEndUse() {
  SetType(made_.type);
  SetVelocity(made_.velocity);
  SetGravityScale(made_.gravityScale);
}

void Rigidbody2D::OnEnable() {
  if (Body* body = EnsureBody()) {
    // Pose first, so a body whose object moved while disabled doesn't come back at the old place.
    body->SetPose(ReadPose());
    body->SetEnabled(true);
  }
}

void Rigidbody2D::OnDisable() {
  if (body_ != nullptr) body_->SetEnabled(false);
}

BodyPose Rigidbody2D::ReadPose() const { return PoseOf(GetTransform()); }

void Rigidbody2D::WritePose(const BodyPose& pose) { ApplyPose(GetTransform(), pose); }

}  // namespace stage
