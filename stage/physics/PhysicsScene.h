// One 2D physics world per battle, stepped only by Simulate. Contacts raised while Box2D steps
// (its world is locked then) are buffered and handed to both bodies, in the order raised, as soon
// as the step returns, so handlers may change, disable and destroy bodies.
#pragma once

#include <box2d/b2_math.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "stage/base/Liveness.h"
#include "stage/physics/Body.h"
#include "stage/physics/ColliderRef.h"
#include "stage/physics/ContactEvent.h"

class b2World;

namespace stage {

class ContactRecorder;

struct RaycastHit {
  Collider* collider = nullptr;
  Body* body = nullptr;
  b2Vec2 point{0.0F, 0.0F};
  b2Vec2 normal{0.0F, 0.0F};
  float distance = 0.0F;
};

class PhysicsScene final {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFU;

  explicit PhysicsScene(b2Vec2 gravity = {0.0F, -10.0F});
  ~PhysicsScene();
  PhysicsScene(const PhysicsScene&) = delete;
  PhysicsScene& operator=(const PhysicsScene&) = delete;

  [[nodiscard]] b2Vec2 Gravity() const;
  void SetGravity(b2Vec2 gravity);
  void SetIterations(int velocityIterations, int positionIterations);

  // Reads owner poses (teleports), steps Box2D, writes poses back, then dispatches the contacts.
  // Every contact is delivered even when a handler throws; the first fault is rethrown after.
  void Simulate(float dtSeconds);

  [[nodiscard]] std::unique_ptr<Body> CreateBody(const BodyDef& def);

  // Symmetric; every pair collides by default. Existing colliders follow the change.
  void SetLayerCollision(int layerA, int layerB, bool collide);
  [[nodiscard]] bool LayersCollide(int layerA, int layerB) const;
  [[nodiscard]] std::uint32_t LayerMask(int layer) const;

  // Every collider the ray crosses (triggers included), nearest first, at most hits.size() of
  // them; returns how many were written. A shape that contains the origin is not reported.
  std::size_t RaycastAll(b2Vec2 origin, b2Vec2 direction, float maxDistance, std::span<RaycastHit> hits,
                         std::uint32_t layerMask = kAllLayers) const;

 private:
  friend class Body;
  friend class Collider;
  friend class ContactRecorder;

  [[nodiscard]] b2World& World() const { return *world_; }
  [[nodiscard]] Liveness Watch() const { return life_.Watch(); }
  void Register(Body& body);
  void Unregister(Body& body);
  void Record(ContactKind kind, Collider& a, Collider& b, b2Vec2 point);
  void WakeAll();
  // Hands buffered contacts out now, unless a step or a dispatch is already under way (that one
  // picks them up).
  void DispatchPending();
  struct PendingContact {
    ContactKind kind;
    ColliderRef a;
    ColliderRef b;
    b2Vec2 point;
  };

  static void DeliverTo(const ColliderRef& own, const ColliderRef& other, const PendingContact& contact);

  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactRecorder> recorder_;
  std::vector<Body*> bodies_;
  std::vector<PendingContact> pending_;
  std::array<std::uint32_t, kLayerCount> layerMasks_;
  int velocityIterations_ = 8;
  int positionIterations_ = 3;
  bool stepping_ = false;
  bool dispatching_ = false;
  LifeAnchor life_;
};

}  // namespace stage
