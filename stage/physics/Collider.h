// A box or circle collider on a body: trigger or solid, with a layer, size and offset that may
// change at run time.
#pragma once

#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>

#include "stage/base/Liveness.h"
#include "stage/physics/ColliderRef.h"

class b2Fixture;

namespace stage {

class Body;
class Collider2D;

enum class ColliderShape { Box, Circle };

struct ColliderDef {
  ColliderShape shape = ColliderShape::Box;
  b2Vec2 size{1.0F, 1.0F};  // box: full width and height
  float radius = 0.5F;      // circle
  b2Vec2 offset{0.0F, 0.0F};
  bool isTrigger = false;
  int layer = 0;  // 0..31, see PhysicsScene::SetLayerCollision
  float friction = 0.4F;
  float restitution = 0.0F;

  [[nodiscard]] static ColliderDef Box(b2Vec2 size, bool isTrigger) {
    ColliderDef def;
    def.size = size;
    def.isTrigger = isTrigger;
    return def;
  }
  [[nodiscard]] static ColliderDef Circle(float radius, bool isTrigger) {
    ColliderDef def;
    def.shape = ColliderShape::Circle;
    def.radius = radius;
    def.isTrigger = isTrigger;
    return def;
  }
};

class Collider final {
 public:
  Collider(Body& body, const ColliderDef& def);
  ~Collider();
  Collider(const Collider&) = delete;
  Collider& operator=(const Collider&) = delete;

  [[nodiscard]] Body& AttachedBody() const { return body_; }
  [[nodiscard]] ColliderShape Shape() const { return def_.shape; }
  [[nodiscard]] bool IsTrigger() const { return def_.isTrigger; }
  [[nodiscard]] int Layer() const { return def_.layer; }
  [[nodiscard]] b2Vec2 Size() const { return def_.size; }
  [[nodiscard]] float Radius() const { return def_.radius; }
  [[nodiscard]] b2Vec2 Offset() const { return def_.offset; }

  // Touching contacts end now (with their old kind) and begin again under the new setting.
  void SetTrigger(bool isTrigger);
  void SetLayer(int layer);
  // Resizing keeps the contacts that still overlap: no exit and enter for a growing ray.
  void SetSize(b2Vec2 size);
  void SetRadius(float radius);
  void SetOffset(b2Vec2 offset);

  // Tight world bounds of the shape at the body's current pose.
  [[nodiscard]] b2AABB Bounds() const;
  [[nodiscard]] b2Vec2 BoundsCenter() const { return Bounds().GetCenter(); }
  [[nodiscard]] ColliderRef Ref() { return {this, life_.Watch()}; }
  // The engine component this collider stands for, when it was made by one.
  [[nodiscard]] Collider2D* Component() const { return component_; }
  void SetComponent(Collider2D* component) { component_ = component; }

 private:
  friend class Body;
  friend class PhysicsScene;

  void Attach();
  void Detach();
  void Refilter();
  [[nodiscard]] b2Fixture* Fixture() const { return fixture_; }
  void ReshapeInPlace();

  Body& body_;
  ColliderDef def_;
  b2Fixture* fixture_ = nullptr;
  Collider2D* component_ = nullptr;
  LifeAnchor life_;
};

}  // namespace stage
