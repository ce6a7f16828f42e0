// A rigid body of a physics scene. The engine's kinematic bodies live in Box2D as dynamic bodies
// with an enormous mass and no gravity, so that they touch static and other kinematic bodies (Box2D
// makes contacts only when one side is dynamic); the scene switches off the collision response of
// every pair where neither side is dynamic for the engine, so game code sees kinematic semantics.
#pragma once

#include <box2d/b2_math.h>

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "stage/base/Liveness.h"
#include "stage/physics/Collider.h"
#include "stage/physics/ContactEvent.h"

class b2Body;

namespace stage {

class PhysicsScene;

enum class BodyType { Static, Kinematic, Dynamic };

struct BodyPose {
  b2Vec2 position{0.0F, 0.0F};
  float angleDegrees = 0.0F;
  friend bool operator==(const BodyPose&, const BodyPose&) = default;
};

// The object a body follows: read before every step (a changed pose is a teleport) and written
// after it.
class IBodyOwner {
 public:
  virtual ~IBodyOwner() = default;
  [[nodiscard]] virtual BodyPose ReadPose() const = 0;
  virtual void WritePose(const BodyPose& pose) = 0;
};

struct BodyDef {
  BodyType type = BodyType::Kinematic;
  BodyPose pose;
  b2Vec2 velocity{0.0F, 0.0F};
  float gravityScale = 1.0F;
  float mass = 1.0F;  // used while dynamic
  bool freezeRotation = true;
  bool enabled = true;
};

using ContactHandler = std::function<void(const ContactEvent&)>;

class Body final {
 public:
  Body(PhysicsScene& scene, const BodyDef& def);
  ~Body();
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;

  [[nodiscard]] BodyType Type() const { return type_; }
  void SetType(BodyType type);

  [[nodiscard]] BodyPose Pose() const;
  // A teleport: no sweep, contacts are found at the new place in the next step.
  void SetPose(const BodyPose& pose);

  [[nodiscard]] b2Vec2 Velocity() const;
  void SetVelocity(b2Vec2 velocity);
  [[nodiscard]] float AngularVelocityDegrees() const;
  void SetAngularVelocityDegrees(float degreesPerSecond);
  [[nodiscard]] float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  [[nodiscard]] float Mass() const { return mass_; }
  void SetMass(float mass);

  [[nodiscard]] bool Enabled() const { return enabled_; }
  // Disabling ends the body's contacts at once (both sides get their exits).
  void SetEnabled(bool enabled);

  Collider& AddCollider(const ColliderDef& def);
  void RemoveCollider(Collider& collider);
  [[nodiscard]] std::span<const std::unique_ptr<Collider>> Colliders() const { return colliders_; }

  // Receives every enter and exit of this body's colliders; one handler, replaced by the next.
  void SetContactHandler(ContactHandler handler) { handler_ = std::move(handler); }
  void SetOwner(IBodyOwner* owner);
  [[nodiscard]] IBodyOwner* Owner() const { return owner_; }
  [[nodiscard]] PhysicsScene& Scene() const { return scene_; }

  // False once the scene is gone: the body then does nothing.
  [[nodiscard]] bool SceneAlive() const { return sceneLife_.Alive(); }

 private:
  friend class Collider;
  friend class PhysicsScene;

  [[nodiscard]] b2Body* Native() const { return body_; }
  void RefreshMass();
  void BeforeStep();
  void AfterStep();
  void Deliver(const ContactEvent& event) const;
  void ApplyType();
  bool Teleport(const BodyPose& pose);
  // A kinematic body standing exactly still may be put to sleep by Box2D: it then skips the
  // body's own work of a step (integration, its island and timers, and the overlap tests with
  // bodies that are asleep or static), none of which could change anything while it stays still.
  // Anything that could change what it overlaps wakes it (or, for a static body, every body) first.
  void AllowRest();
  void Wake();

  PhysicsScene& scene_;
  Liveness sceneLife_;
  b2Body* body_ = nullptr;
  BodyType type_;
  float gravityScale_;
  float mass_;
  bool freezeRotation_;
  bool enabled_;
  b2Vec2 kinematicVelocity_{0.0F, 0.0F};
  BodyPose syncedPose_;
  float syncedAngleRadians_ = 0.0F;
  std::vector<std::unique_ptr<Collider>> colliders_;
  ContactHandler handler_;
  IBodyOwner* owner_ = nullptr;
};

}  // namespace stage
