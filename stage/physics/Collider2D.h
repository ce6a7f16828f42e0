// The base of the collider components. A collider joins the Rigidbody2D of its object or of the
// nearest parent that has one; without any, it stands on a static body of its own. It is in the
// physics scene while it is enabled; its contacts go to the IContactReceiver components of the
// body's object and, when the collider sits on another object, of that object too.
#pragma once

#include <memory>

#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/physics/Body.h"
#include "stage/physics/Collider.h"
#include "stage/physics/ColliderRef.h"

namespace stage {

class FirstFault;
class Object;
class Rigidbody2D;
struct Contact2D;

class Collider2D : public Component, public IBodyOwner {
 public:
  [[nodiscard]] bool IsTrigger() const { return def_.isTrigger; }
  void SetTrigger(bool isTrigger);
  [[nodiscard]] int Layer() const { return def_.layer; }
  void SetLayer(int layer);
  [[nodiscard]] b2Vec2 Offset() const { return def_.offset; }
  void SetOffset(b2Vec2 offset);

  // Null for a collider standing on its own static body.
  [[nodiscard]] Rigidbody2D* AttachedRigidbody() const { return rigidbody_.Get(); }
  // Null while the collider is not in the physics scene.
  [[nodiscard]] Collider* Physics() const { return collider_.Get(); }
  // World bounds; empty at the object's position while not in the physics scene.
  [[nodiscard]] b2AABB Bounds() const;
  [[nodiscard]] b2Vec2 BoundsCenter() const { return Bounds().GetCenter(); }

  // Hands one body contact to the receivers of `object` (the body's) and of the collider's own
  // object; objects whose destruction is pending hear nothing. Every receiver is called even when
  // one throws; the first fault is rethrown after.
  static void Deliver(Object& object, const ContactEvent& event);

  [[nodiscard]] BodyPose ReadPose() const override;
  void WritePose(const BodyPose& pose) override;

 protected:
  explicit Collider2D(const ColliderDef& def) : def_(def) {}
  Collider2D(const Collider2D& other) : Component(other), IBodyOwner(other), def_(other.def_) {}

  void OnEnable() override { Attach(); }
  void OnDisable() override { Detach(); }
  void OnDestroy() override { Detach(); }

  [[nodiscard]] ColliderDef& Def() { return def_; }
  [[nodiscard]] const ColliderDef& Def() const { return def_; }

 private:
  static void DeliverTo(Object& object, const Contact2D& contact, FirstFault& fault);
  void Attach();
  void Detach();
  // The offset inside the body: a collider on a child object sits where the child is.
  [[nodiscard]] b2Vec2 BodyOffset() const;

  ColliderDef def_;
  ColliderRef collider_;
  Handle<Rigidbody2D> rigidbody_;
  std::unique_ptr<Body> ownBody_;
};

}  // namespace stage
