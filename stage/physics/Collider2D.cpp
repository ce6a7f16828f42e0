/*
 * Bridges an engine component to a physics Collider. Enabling attaches it to a rigidbody's body or
 * to a static body made here, and disabling takes it off again. When no body can be had yet, a
 * callback is left with PhysicsWorld2D and Attach runs again once a world appears. Setters write
 * the stored definition first, so changes made while detached count at the next attach. Contacts
 * come back through Deliver, which translates them into component terms.
 */
#include "stage/physics/Collider2D.h"

#include "stage/base/FirstFault.h"
#include "stage/core/Object.h"
#include "stage/physics/IContactReceiver.h"
#include "stage/physics/PhysicsWorld2D.h"
#include "stage/physics/Rigidbody2D.h"
#include "stage/physics/TransformPose.h"

namespace stage {

void Collider2D::SetTrigger(bool isTrigger) {
  def_.isTrigger = isTrigger;
  if (Collider* collider = collider_.Get()) collider->SetTrigger(isTrigger);
}

void Collider2D::SetLayer(int layer) {
  def_.layer = layer;
  if (Collider* collider = collider_.Get()) collider->SetLayer(layer);
}

void Collider2D::SetOffset(b2Vec2 offset) {
  if (!offset.IsValid()) return;
  def_.offset = offset;
  // The collider works in the body's space, so it gets the converted offset while def_ keeps the
  // one relative to this object.
  if (Collider* collider = collider_.Get()) collider->SetOffset(BodyOffset());
}

b2AABB Collider2D::Bounds() const {
  if (const Collider* collider = collider_.Get()) return collider->Bounds();
  const BodyPose pose = PoseOf(GetTransform());
  return {pose.position, pose.position};
}

void Collider2D::Deliver(Object& object, const ContactEvent& event) {
  Collider2D* own = event.own->Component();
  if (own == nullptr) return;
  Collider* other = event.other.Get();
  Contact2D contact{event.kind, own, other != nullptr ? other->Component() : nullptr, event.point};
  // Trigger contacts are recorded with a zero point, so the centre is filled in here.
  if (contact.kind == ContactKind::TriggerEnter) contact.point = own->BoundsCenter();
  FirstFault fault;
  DeliverTo(object, contact, fault);
  // A collider on a child of the body's object tells its own object as well.
  if (Object& colliderObject = own->GetObject(); &colliderObject != &object) DeliverTo(colliderObject, contact, fault);
  fault.Rethrow();
}

void Collider2D::DeliverTo(Object& object, const Contact2D& contact, FirstFault& fault) {
  // An object on its way out takes no part in the battle any more.
  if (object.DestroyRequested()) return;
  // Many objects in contact hear nothing (a collider's own child, a marker); the object remembers
  // that answer, where the casts below would try every component.
  if (object.GetComponent<IContactReceiver>() == nullptr) return;
  // By index: a receiver may add components while it runs (destruction is deferred).
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    if (auto* receiver = dynamic_cast<IContactReceiver*>(&object.ComponentAt(i))) {
      fault.Run([&] { receiver->OnContact2D(contact); });
    }
  }
}

BodyPose Collider2D::ReadPose() const { return PoseOf(GetTransform()); }

void Collider2D::WritePose(const BodyPose& pose) { ApplyPose(GetTransform(), pose); }

void Collider2D::Attach() {
  // Already attached: a late callback from AwaitWorld then does nothing.
  if (collider_) return;
  Body* body = nullptr;
  if (Rigidbody2D* rigidbody = GetObject().GetComponentInParent<Rigidbody2D>(true)) {
    rigidbody_ = rigidbody;
    body = rigidbody->EnsureBody();
  } else if (PhysicsScene* physics = PhysicsWorld2D::For(GetObject())) {
    BodyDef def;
    def.type = BodyType::Static;
    def.pose = ReadPose();
    ownBody_ = physics->CreateBody(def);
    ownBody_->SetOwner(this);
    // Capturing this is sound because ownBody_, which holds the handler, is owned by this
    // component.
    ownBody_->SetContactHandler([this](const ContactEvent& event) { Deliver(GetObject(), event); });
    body = ownBody_.get();
  }
  if (body == nullptr) {
    // Passing this as the key replaces an earlier wait, so repeated enabling leaves one callback.
    // The component may be disabled by the time a world arrives, hence the check inside.
    PhysicsWorld2D::AwaitWorld(GetObject(), this, Life(), [this] {
      if (IsActiveAndEnabled()) Attach();
    });
    return;
  }
  ColliderDef placed = def_;
  placed.offset = BodyOffset();
  Collider& collider = body->AddCollider(placed);
  collider.SetComponent(this);
  collider_ = collider.Ref();
}

void Collider2D::Detach() {
  if (Collider* collider = collider_.Get()) {
    // Cut the link before removal, so contacts still to be delivered for this collider no longer
    // lead to this component.
    collider->SetComponent(nullptr);
    collider->AttachedBody().RemoveCollider(*collider);
  }
  collider_ = {};
  rigidbody_.Reset();
  // Goes last, because the collider above has to be removed while its body still exists.
  ownBody_.reset();
}

b2Vec2 Collider2D::BodyOffset() const {
  const Rigidbody2D* rigidbody = rigidbody_.Get();
  if (rigidbody == nullptr || &rigidbody->GetObject() == &GetObject()) return def_.offset;
  const Vector3 here = GetTransform().Position();
  const Vector3 body = rigidbody->GetTransform().Position();
  // With an offset of 0.5, this object at x = 3 and the body at x = 1, the result is 2.5.
  return {def_.offset.x + here.x - body.x, def_.offset.y + here.y - body.y};
}

}  // namespace stage
