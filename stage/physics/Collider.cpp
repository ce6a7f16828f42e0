/*
 * Turns a ColliderDef into one Box2D fixture on a body and keeps the two in step. Size, radius and
 * offset changes rewrite the fixture's shape in place, a layer change only refilters it, and a
 * trigger change destroys and recreates it. The definition is updated even when there is no
 * fixture, so Bounds can build the shape from it.
 */
#include "stage/physics/Collider.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cstdint>

#include "stage/base/Log.h"
#include "stage/physics/Body.h"
#include "stage/physics/PhysicsScene.h"

namespace stage {
namespace {

// Box2D asserts on degenerate shapes; anything thinner than its linear slop is clamped to it.
constexpr float kMinimumExtent = 0.005F;

void ShapeBox(b2PolygonShape& box, b2Vec2 size, b2Vec2 offset) {
  // SetAsBox takes half extents: a size of 4 by 0 becomes 2 and 0.005, a box 0.01 thick.
  box.SetAsBox(std::max(size.x * 0.5F, kMinimumExtent), std::max(size.y * 0.5F, kMinimumExtent), offset, 0.0F);
}

void ShapeCircle(b2CircleShape& circle, float radius, b2Vec2 offset) {
  circle.m_radius = std::max(radius, kMinimumExtent);
  circle.m_p = offset;
}

bool Usable(b2Vec2 value) { return value.IsValid(); }

// Box2D pads polygons with a thin skin; the bounds of a box are the box itself.
b2AABB WithoutSkin(b2AABB bounds) {
  const b2Vec2 skin(b2_polygonRadius, b2_polygonRadius);
  bounds.lowerBound += skin;
  bounds.upperBound -= skin;
  return bounds;
}

}  // namespace

Collider::Collider(Body& body, const ColliderDef& def) : body_(body), def_(def) {
  // The layer serves as a bit position in 32-bit masks, so it must stay in 0..31; 40 becomes 31.
  def_.layer = std::clamp(def_.layer, 0, PhysicsScene::kLayerCount - 1);
  if (!Usable(def_.size) || !b2IsValid(def_.radius) || !Usable(def_.offset)) {
    Log::Warning("Physics: a collider with non-finite size or offset was given unit size");
    def_.size = {1.0F, 1.0F};
    def_.radius = 0.5F;
    def_.offset = {0.0F, 0.0F};
  }
  Attach();
}

Collider::~Collider() {
  // The fixture belongs to the Box2D world and is already gone once the scene is dead.
  if (fixture_ != nullptr && body_.SceneAlive()) Detach();
}

void Collider::Attach() {
  if (!body_.SceneAlive()) return;
  b2PolygonShape box;
  b2CircleShape circle;
  b2FixtureDef fixtureDef;
  if (def_.shape == ColliderShape::Box) {
    ShapeBox(box, def_.size, def_.offset);
    fixtureDef.shape = &box;
  } else {
    ShapeCircle(circle, def_.radius, def_.offset);
    fixtureDef.shape = &circle;
  }
  // Mass is set per body type by Body::RefreshMass, never from densities.
  fixtureDef.density = 0.0F;
  fixtureDef.friction = def_.friction;
  fixtureDef.restitution = def_.restitution;
  fixtureDef.isSensor = def_.isTrigger;
  // The way back from a fixture to its collider, read by PhysicsScene in its callbacks; it holds
  // because a Collider can be neither copied nor moved.
  fixtureDef.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  // Box2D clones the shape here, which is why the shapes above may live on the stack.
  fixture_ = body_.Native()->CreateFixture(&fixtureDef);
  body_.Wake();
}

void Collider::Detach() {
  if (fixture_ == nullptr) return;
  // Destroying the fixture ends its touching contacts at once, so their exits are recorded while
  // this collider can still be read.
  body_.Native()->DestroyFixture(fixture_);
  fixture_ = nullptr;
}

void Collider::Refilter() {
  if (fixture_ == nullptr) return;
  fixture_->Refilter();
  body_.Wake();
}

void Collider::ReshapeInPlace() {
  if (fixture_ == nullptr) return;
  if (def_.shape == ColliderShape::Box) {
    // The cast relies on def_.shape keeping the value it had when the fixture was made; no setter
    // changes it.
    ShapeBox(*static_cast<b2PolygonShape*>(fixture_->GetShape()), def_.size, def_.offset);
  } else {
    ShapeCircle(*static_cast<b2CircleShape*>(fixture_->GetShape()), def_.radius, def_.offset);
  }
  // Re-placing the body refreshes the broad-phase bounds, also for static bodies that never move.
  b2Body* native = body_.Native();
  native->SetTransform(native->GetPosition(), native->GetAngle());
  body_.Wake();
  body_.RefreshMass();
}

void Collider::SetTrigger(bool isTrigger) {
  if (isTrigger == def_.isTrigger) return;
  // The old contacts end under their old kind before the flag changes.
  Detach();
  def_.isTrigger = isTrigger;
  Attach();
  body_.RefreshMass();
  // Sends the exits raised by Detach now instead of after the next step. The matching enters come
  // only when Box2D next steps.
  body_.Scene().DispatchPending();
}

void Collider::SetLayer(int layer) {
  def_.layer = std::clamp(layer, 0, PhysicsScene::kLayerCount - 1);
  Refilter();
}

void Collider::SetSize(b2Vec2 size) {
  if (!Usable(size)) return;
  def_.size = size;
  ReshapeInPlace();
}

void Collider::SetRadius(float radius) {
  if (!b2IsValid(radius)) return;
  def_.radius = radius;
  ReshapeInPlace();
}

void Collider::SetOffset(b2Vec2 offset) {
  if (!Usable(offset)) return;
  def_.offset = offset;
  ReshapeInPlace();
}

b2AABB Collider::Bounds() const {
  b2AABB bounds;
  b2PolygonShape box;
  b2CircleShape circle;
  const b2Shape* shape = fixture_ != nullptr ? fixture_->GetShape() : nullptr;
  if (shape == nullptr && def_.shape == ColliderShape::Box) {
    ShapeBox(box, def_.size, def_.offset);
    shape = &box;
  } else if (shape == nullptr) {
    ShapeCircle(circle, def_.radius, def_.offset);
    shape = &circle;
  }
  const BodyPose pose = body_.Pose();
  // The pose is in degrees and b2Rot wants radians. A rotated box yields the upright rectangle
  // around it: a unit square at 45 degrees is about 1.41 wide.
  shape->ComputeAABB(&bounds, b2Transform(pose.position, b2Rot(pose.angleDegrees * b2_pi / 180.0F)), 0);
  return def_.shape == ColliderShape::Box ? WithoutSkin(bounds) : bounds;
}

}  // namespace stage
