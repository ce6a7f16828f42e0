// The rigid body component: the object's body in its scene's physics world, following the
// object's transform both ways (moving the object teleports the body; each step writes the body
// back) and enabled with the object. Its colliders are the Collider2D components of the object and
// of children without a rigid body of their own.
#pragma once

#include <memory>

#include "stage/core/Component.h"
#include "stage/physics/Body.h"

namespace stage {

class Rigidbody2D final : public ComponentOf<Rigidbody2D>, public IBodyOwner {
 public:
  explicit Rigidbody2D(BodyType type = BodyType::Kinematic);
  // A copy has the settings (type, velocity, gravity scale, mass) but a body of its own.
  Rigidbody2D(const Rigidbody2D& other);
  ~Rigidbody2D() override;

  [[nodiscard]] BodyType Type() const { return body_ != nullptr ? body_->Type() : def_.type; }
  void SetType(BodyType type);
  [[nodiscard]] b2Vec2 Velocity() const { return body_ != nullptr ? body_->Velocity() : def_.velocity; }
  void SetVelocity(b2Vec2 velocity);
  [[nodiscard]] float GravityScale() const { return body_ != nullptr ? body_->GravityScale() : def_.gravityScale; }
  void SetGravityScale(float scale);
  [[nodiscard]] float Mass() const { return body_ != nullptr ? body_->Mass() : def_.mass; }
  void SetMass(float mass);

  // Made on first need (its own creation, or a collider joining it); null while the object's
  // scene has no PhysicsWorld2D, and made when one is created there.
  Body* EnsureBody();
  [[nodiscard]] Body* GetBody() const { return body_.get(); }

  [[nodiscard]] BodyPose ReadPose() const override;
  void WritePose(const BodyPose& pose) override;

 protected:
  void OnCreate() override { EnsureBody(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { body_.reset(); }
  // Back in its pool: the type, velocity and gravity scale it was made with.
  void OnEndUse() override;

 private:
  BodyDef def_;
  BodyDef made_;
  std::unique_ptr<Body> body_;
};

}  // namespace stage
