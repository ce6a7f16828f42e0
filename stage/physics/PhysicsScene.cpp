/*
 * Runs the Box2D world and carries its contacts out to the bodies. Simulate calls each body before
 * and after the step, then dispatches. ContactRecorder only appends to pending_, and
 * DispatchPending later delivers each entry to both sides through weak references. Exits raised
 * outside a step, such as by destroying a fixture, go through the same queue. The stepping_ and
 * dispatching_ flags keep a dispatch from starting inside a step or another dispatch.
 */
#include "stage/physics/PhysicsScene.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <algorithm>
#include <cmath>

#include "stage/base/FirstFault.h"

namespace stage {
namespace {

// Null for a fixture without user data, so callers check before use.
Collider* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider*>(fixture->GetUserData().pointer); }

bool EngineDynamic(b2Fixture* fixture) {
  const Collider* collider = ColliderOf(fixture);
  return collider != nullptr && collider->AttachedBody().Type() == BodyType::Dynamic;
}

class RayCollector final : public b2RayCastCallback {
 public:
  RayCollector(std::vector<RaycastHit>& hits, float length, std::uint32_t layerMask)
      : hits_(hits), length_(length), layerMask_(layerMask) {}

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider* collider = ColliderOf(fixture);
    // Each layer is one bit: layer 3 is tested with 8. Returning -1 makes Box2D skip this fixture
    // and carry on with the ray unchanged.
    if (collider == nullptr || (layerMask_ & (1U << collider->Layer())) == 0) return -1.0F;
    // Box2D reports a fraction of the ray: 0.25 on a ray of length 8 is a distance of 2.
    hits_.push_back({collider, &collider->AttachedBody(), point, normal, fraction * length_});
    // 1 keeps the full ray: every crossing is wanted, not only the closest.
    return 1.0F;
  }

 private:
  std::vector<RaycastHit>& hits_;
  float length_;
  std::uint32_t layerMask_;
};

}  // namespace

// Box2D's callbacks: contacts are recorded (the world is locked while they run), pairs on
// non-colliding layers are filtered out, and pairs where neither side is dynamic for the engine
// touch without pushing each other.
class ContactRecorder final : public b2ContactListener, public b2ContactFilter {
 public:
  explicit ContactRecorder(PhysicsScene& scene) : scene_(scene) {}

  void BeginContact(b2Contact* contact) override { Record(contact, true); }
  void EndContact(b2Contact* contact) override { Record(contact, false); }

  void PreSolve(b2Contact* contact, const b2Manifold*) override {
    // Box2D enables the contact again at each update, so this is decided anew every step. A
    // disabled contact still counts as touching, so its enter and exit are reported as usual.
    if (!EngineDynamic(contact->GetFixtureA()) && !EngineDynamic(contact->GetFixtureB())) contact->SetEnabled(false);
  }

  // Takes the place of Box2D's default category, mask and group test, so the filter data on
  // fixtures has no effect here.
  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override {
    const Collider* a = ColliderOf(fixtureA);
    const Collider* b = ColliderOf(fixtureB);
    return a != nullptr && b != nullptr && &a->AttachedBody() != &b->AttachedBody() &&
           scene_.LayersCollide(a->Layer(), b->Layer());
  }

 private:
  void Record(b2Contact* contact, bool begin) {
    Collider* a = ColliderOf(contact->GetFixtureA());
    Collider* b = ColliderOf(contact->GetFixtureB());
    if (a == nullptr || b == nullptr) return;
    // One trigger side is enough to make the whole contact a trigger contact, for both receivers.
    const bool trigger = a->IsTrigger() || b->IsTrigger();
    b2Vec2 point(0.0F, 0.0F);
    // Sensor contacts have no manifold points and an ending contact has none to offer, so in those
    // cases the point stays zero.
    if (begin && !trigger && contact->GetManifold()->pointCount > 0) {
      b2WorldManifold manifold;
      contact->GetWorldManifold(&manifold);
      point = manifold.points[0];
    }
    ContactKind kind = ContactKind::TriggerEnter;
    if (trigger) {
      kind = begin ? ContactKind::TriggerEnter : ContactKind::TriggerExit;
    } else {
      kind = begin ? ContactKind::CollisionEnter : ContactKind::CollisionExit;
    }
    scene_.Record(kind, *a, *b, point);
  }

  PhysicsScene& scene_;
};

PhysicsScene::PhysicsScene(b2Vec2 gravity)
    : world_(std::make_unique<b2World>(gravity)), recorder_(std::make_unique<ContactRecorder>(*this)) {
  // layerMasks_ has no initialiser of its own; this fill is what lets all layers collide by
  // default.
  layerMasks_.fill(kAllLayers);
  world_->SetContactListener(recorder_.get());
  world_->SetContactFilter(recorder_.get());
}

// Bodies that outlive the scene see it dead and leave the freed Box2D world alone.
PhysicsScene::~PhysicsScene() { life_.Kill(); }

b2Vec2 PhysicsScene::Gravity() const { return world_->GetGravity(); }

void PhysicsScene::SetGravity(b2Vec2 gravity) {
  if (gravity.IsValid()) world_->SetGravity(gravity);
}

void PhysicsScene::SetIterations(int velocityIterations, int positionIterations) {
  velocityIterations_ = std::max(1, velocityIterations);
  positionIterations_ = std::max(1, positionIterations);
}

void PhysicsScene::Simulate(float dtSeconds) {
  // The negated comparison also turns away NaN. The stepping_ test stops a nested call from
  // stepping a locked world.
  if (!(dtSeconds > 0.0F) || !std::isfinite(dtSeconds) || stepping_) return;
  // By index, because a body registered during the call could reallocate bodies_ and invalidate an
  // iterator.
  for (std::size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->BeforeStep();
  stepping_ = true;
  world_->Step(dtSeconds, velocityIterations_, positionIterations_);
  stepping_ = false;
  for (std::size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->AfterStep();
  // Has to follow the reset of stepping_, or it would return without delivering anything.
  DispatchPending();
}

std::unique_ptr<Body> PhysicsScene::CreateBody(const BodyDef& def) { return std::make_unique<Body>(*this, def); }

void PhysicsScene::SetLayerCollision(int layerA, int layerB, bool collide) {
  if (layerA < 0 || layerB < 0 || layerA >= kLayerCount || layerB >= kLayerCount) return;
  // Sets or clears one bit: for layer 3, collide ORs in 8 and otherwise 8 is masked out. Both
  // layers' masks are changed, which lets LayersCollide look at just one of them.
  const auto set = [collide](std::uint32_t& mask, int layer) {
    mask = collide ? (mask | (1U << layer)) : (mask & ~(1U << layer));
  };
  set(layerMasks_[static_cast<std::size_t>(layerA)], layerB);
  set(layerMasks_[static_cast<std::size_t>(layerB)], layerA);
  for (Body* body : bodies_) {
    // Makes Box2D test existing pairs again, so a pair that may no longer collide is ended by the
    // next step.
    for (const auto& collider : body->Colliders()) collider->Refilter();
  }
}

// An out-of-range layerA has an empty mask and collides with nothing. layerB is a shift count and
// must be in 0..31, which Collider ensures by clamping its layer.
bool PhysicsScene::LayersCollide(int layerA, int layerB) const { return (LayerMask(layerA) & (1U << layerB)) != 0; }

std::uint32_t PhysicsScene::LayerMask(int layer) const {
  if (layer < 0 || layer >= kLayerCount) return 0;
  return layerMasks_[static_cast<std::size_t>(layer)];
}

std::size_t PhysicsScene::RaycastAll(b2Vec2 origin, b2Vec2 direction, float maxDistance, std::span<RaycastHit> hits,
                                     std::uint32_t layerMask) const {
  if (hits.empty() || !origin.IsValid() || !direction.IsValid() || !b2IsValid(maxDistance) || !(maxDistance > 0.0F)) {
    return 0;
  }
  // Normalize scales direction in place and returns its old length, so maxDistance is in world
  // units: direction (0, 5) with distance 3 ends 3 above the origin. A near-zero direction gives
  // no hits.
  const float length = direction.Normalize();
  if (length < b2_epsilon) return 0;
  std::vector<RaycastHit> found;
  RayCollector collector(found, maxDistance, layerMask);
  world_->RayCast(&collector, origin, origin + maxDistance * direction);
  const std::size_t count = std::min(found.size(), hits.size());
  // Box2D reports crossings in no fixed order, so all are gathered before sorting. With 10 found
  // and room for 4, only the nearest 4 are put in order and copied.
  std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(count), found.end(),
                    [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  std::copy_n(found.begin(), count, hits.begin());
  return count;
}

void PhysicsScene::Register(Body& body) { bodies_.push_back(&body); }

void PhysicsScene::Unregister(Body& body) {
  // The last body fills the gap, so order is not kept: removing B from A, B, C, D leaves A, D, C.
  // An unknown body is ignored.
  const auto it = std::find(bodies_.begin(), bodies_.end(), &body);
  if (it == bodies_.end()) return;
  *it = bodies_.back();
  bodies_.pop_back();
}

void PhysicsScene::Record(ContactKind kind, Collider& a, Collider& b, b2Vec2 point) {
  pending_.push_back({kind, a.Ref(), b.Ref(), point});
}

void PhysicsScene::WakeAll() {
  for (Body* body : bodies_) body->Native()->SetAwake(true);
}

void PhysicsScene::DispatchPending() {
  if (stepping_ || dispatching_) return;
  dispatching_ = true;
  // A destructor does the clean-up so that the queue is emptied and the flag dropped even when
  // Rethrow throws below.
  struct Reset {
    PhysicsScene& scene;
    ~Reset() {
      scene.pending_.clear();
      scene.dispatching_ = false;
    }
  } reset{*this};
  // By index: handlers that disable or destroy bodies append their exits, which run in turn. A
  // handler that throws does not cost the other contacts of the step their delivery.
  FirstFault fault;
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    // Copied, because a handler may append to pending_ and move its elements.
    const PendingContact contact = pending_[i];
    fault.Run([&] { DeliverTo(contact.a, contact.b, contact); });
    fault.Run([&] { DeliverTo(contact.b, contact.a, contact); });
  }
  fault.Rethrow();
}

void PhysicsScene::DeliverTo(const ColliderRef& own, const ColliderRef& other, const PendingContact& contact) {
  Collider* collider = own.Get();
  // A side destroyed since the contact was recorded hears nothing; the surviving side is still
  // told, with a reference that reads as empty.
  if (collider == nullptr) return;
  collider->AttachedBody().Deliver({contact.kind, collider, other, contact.point});
}

}  // namespace stage
