/*
 * Works out world values from local ones on demand and keeps the object tree consistent as objects
 * change parents. Setters change local values and mark the branch's cached world values stale; the
 * next read recomputes them through the parent chain. Children are owned by their parent's list
 * and roots by the scene's, so a reparent moves the object from one list to another, then restores
 * world values if asked and passes on a change of activation.
 */
#include "stage/core/Transform.h"

#include <algorithm>
#include <string>

#include "stage/base/Log.h"
#include "stage/core/Object.h"
#include "stage/core/Scene.h"

namespace stage {

namespace {

float DivideOrKeep(float value, float divisor, float fallback) { return divisor != 0.0F ? value / divisor : fallback; }

}  // namespace

Transform::~Transform() = default;

Affine2D Transform::LocalMatrix() const {
  return Affine2D::FromTrs(localPosition_.XY(), localEulerDegrees_.z, localScale_.XY());
}

const Transform::World& Transform::Current() const {
  if (worldCurrent_) return world_;
  if (parent_ == nullptr) {
    world_ = {LocalMatrix(), localPosition_, localScale_, localEulerDegrees_.z};
  } else {
    // Asking the parent first makes every ancestor current before this transform, the rule that
    // lets Moved stop at a stale one.
    const World& parent = parent_->Current();
    world_.matrix = parent.matrix * LocalMatrix();
    world_.position = parent_->TransformPoint(localPosition_);
    world_.lossyScale = {parent.lossyScale.x * localScale_.x, parent.lossyScale.y * localScale_.y,
                         parent.lossyScale.z * localScale_.z};
    world_.rotationZ = parent.rotationZ + localEulerDegrees_.z;
  }
  worldCurrent_ = true;
  return world_;
}

void Transform::Moved() {
  if (!worldCurrent_) return;
  worldCurrent_ = false;
  for (const auto& child : children_) child->GetTransform().Moved();
}

Affine2D Transform::WorldMatrix() const { return Current().matrix; }

Vector3 Transform::Position() const { return Current().position; }

void Transform::SetPosition(Vector3 position) {
  if (parent_ == nullptr) {
    SetLocalPosition(position);
    return;
  }
  const Affine2D parentWorld = parent_->WorldMatrix();
  if (!parentWorld.Invertible()) return;
  const Vector2 local = parentWorld.Inverse().Apply(position.XY());
  // Undoes TransformPoint for z: world z 14 under a parent at z 2 with z scale 3 gives (14 - 2) /
  // 3 = 4. A zero z scale can't be undone, so the old local z stays.
  const float localZ = DivideOrKeep(position.z - parent_->Position().z, parent_->LossyScale().z, localPosition_.z);
  SetLocalPosition({local.x, local.y, localZ});
}

float Transform::RotationZ() const { return Current().rotationZ; }

void Transform::SetRotationZ(float degrees) {
  localEulerDegrees_.z = parent_ != nullptr ? degrees - parent_->RotationZ() : degrees;
  Moved();
}

Vector3 Transform::LossyScale() const { return Current().lossyScale; }

Vector3 Transform::TransformPoint(Vector3 local) const {
  const World& world = Current();
  const Vector2 planar = world.matrix.Apply(local.XY());
  return {planar.x, planar.y, world.position.z + world.lossyScale.z * local.z};
}

// A matrix with no inverse gives the zero vector; a zero z scale alone gives z 0.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Affine2D matrix = WorldMatrix();
  if (!matrix.Invertible()) return {};
  const Vector2 planar = matrix.Inverse().Apply(world.XY());
  return {planar.x, planar.y, DivideOrKeep(world.z - Position().z, LossyScale().z, 0.0F)};
}

Transform& Transform::Root() {
  Transform* root = this;
  while (root->parent_ != nullptr) root = root->parent_;
  return *root;
}

// A transform counts as a child of itself, which is how SetParent also refuses to parent an object
// to itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* node = this; node != nullptr; node = node->parent_) {
    if (node == &ancestor) return true;
  }
  return false;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  if (parent == parent_) return;
  if (parent != nullptr && parent->IsChildOf(*this)) {
    Log::Error("Cannot parent '" + object_.Name() + "' under its own subtree");
    return;
  }
  Scene* scene = object_.GetScene();
  // Without a scene there is no root list to take from or add to, so only moves between two
  // parents are possible.
  if (scene == nullptr && (parent_ == nullptr || parent == nullptr)) {
    Log::Error("Cannot make or move a root inside a template being built: '" + object_.Name() + "'");
    return;
  }
  // These must be read before the object leaves its parent, because TakeChild clears parent_ and
  // marks the cached values stale.
  const Vector3 worldPosition = Position();
  const float worldRotation = RotationZ();
  const Vector3 worldScale = LossyScale();
  const bool wasActive = object_.ActiveInHierarchy();

  std::unique_ptr<Object> self = parent_ != nullptr ? parent_->TakeChild(object_) : scene->TakeRoot(object_);
  if (parent != nullptr) {
    parent->AdoptChild(std::move(self), parent->children_.size());
    // A new parent may belong to another scene; a new root stays in its own.
    object_.SetScene(parent->object_.GetScene());
  } else {
    scene->AdoptRoot(std::move(self), scene->RootCount());
  }

  if (keepWorld) {
    SetPosition(worldPosition);
    SetRotationZ(worldRotation);
    // Scale is divided axis by axis: world scale 2 under a parent scale of 4 becomes 0.5, and a
    // zero parent axis keeps the local value.
    const Vector3 parentScale = parent_ != nullptr ? parent_->LossyScale() : Vector3::One();
    SetLocalScale({DivideOrKeep(worldScale.x, parentScale.x, localScale_.x),
                   DivideOrKeep(worldScale.y, parentScale.y, localScale_.y),
                   DivideOrKeep(worldScale.z, parentScale.z, localScale_.z)});
  }
  // Activation is passed on only if the move changed it, such as from an active parent to an
  // inactive one, and only for live objects.
  const bool isActive = object_.ActiveInHierarchy();
  if (object_.live_ && wasActive != isActive) object_.PropagateActivation(isActive);
}

Transform& Transform::GetChild(std::size_t index) const { return children_.at(index)->GetTransform(); }

std::size_t Transform::GetSiblingIndex() const {
  if (parent_ != nullptr) {
    const auto found = std::find_if(parent_->children_.begin(), parent_->children_.end(),
                                    [this](const auto& child) { return child.get() == &object_; });
    return static_cast<std::size_t>(found - parent_->children_.begin());
  }
  const Scene* scene = object_.GetScene();
  return scene != nullptr ? scene->IndexOf(object_) : 0;
}

void Transform::SetSiblingIndex(std::size_t index) {
  if (parent_ == nullptr) {
    if (Scene* scene = object_.GetScene()) scene->MoveRoot(object_, index);
    return;
  }
  Transform* parent = parent_;
  // Taking the child out first means the index counts places among the remaining siblings.
  parent->AdoptChild(parent->TakeChild(object_), index);
}

// The cast gives the largest index, which the insertion clamps to the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }

// Each path part is matched against direct children only, and the first in sibling order wins
// among equal names. "a/b" looks for b inside the first a, without trying a second a. An empty
// path gives null.
Transform* Transform::Find(std::string_view path) const {
  const Transform* node = this;
  while (node != nullptr && !path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const auto found = std::find_if(node->children_.begin(), node->children_.end(),
                                    [name](const auto& child) { return child->Name() == name; });
    node = found != node->children_.end() ? &(*found)->GetTransform() : nullptr;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return node == this ? nullptr : const_cast<Transform*>(node);
}

std::unique_ptr<Object> Transform::TakeChild(const Object& child) {
  const auto found =
      std::find_if(children_.begin(), children_.end(), [&child](const auto& owned) { return owned.get() == &child; });
  if (found == children_.end()) return nullptr;
  std::unique_ptr<Object> taken = std::move(*found);
  children_.erase(found);
  taken->GetTransform().parent_ = nullptr;
  // Scene::AdoptRoot doesn't touch transforms, so for a child that becomes a root, the values
  // cached under the old parent must go stale here.
  taken->GetTransform().Moved();
  return taken;
}

Object& Transform::AdoptChild(std::unique_ptr<Object> child, std::size_t index) {
  child->GetTransform().parent_ = this;
  child->GetTransform().Moved();
  ++Object::outgoingEpoch_;
  const auto position = children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size()));
  return **children_.insert(position, std::move(child));
}

}  // namespace stage
