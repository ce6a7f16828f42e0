// Position, rotation and scale of an object relative to its parent, and the ordered hierarchy:
// a transform owns its children's objects. World values follow the 2D affine chain of the
// parents (rotation about z); z is carried along as parent z plus scaled local z.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "stage/core/Affine2D.h"
#include "stage/core/Vector.h"

namespace stage {

class Object;

class Transform final {
 public:
  explicit Transform(Object& object) : object_(object) {}
  ~Transform();
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  [[nodiscard]] Object& GetObject() const { return object_; }

  [[nodiscard]] const Vector3& LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 position) {
    localPosition_ = position;
    Moved();
  }
  // Euler angles in degrees; only z takes part in the 2D world chain.
  [[nodiscard]] const Vector3& LocalEulerAngles() const { return localEulerDegrees_; }
  void SetLocalEulerAngles(Vector3 degrees) {
    localEulerDegrees_ = degrees;
    Moved();
  }
  [[nodiscard]] const Vector3& LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    Moved();
  }

  [[nodiscard]] Affine2D LocalMatrix() const;
  [[nodiscard]] Affine2D WorldMatrix() const;
  [[nodiscard]] Vector3 Position() const;
  // Leaves the local position unchanged when a parent's scale is zero.
  void SetPosition(Vector3 position);
  // World rotation about z, in degrees (the sum of the chain's local z angles).
  [[nodiscard]] float RotationZ() const;
  void SetRotationZ(float degrees);
  [[nodiscard]] Vector3 LossyScale() const;
  [[nodiscard]] Vector3 TransformPoint(Vector3 local) const;
  [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const;

  [[nodiscard]] Transform* Parent() const { return parent_; }
  [[nodiscard]] Transform& Root();
  [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;
  // nullptr makes the object a root of its scene. keepWorld keeps its world position, rotation
  // and scale; otherwise its local values stay. Parenting under one's own subtree is refused.
  void SetParent(Transform* parent, bool keepWorld = true);

  [[nodiscard]] std::size_t ChildCount() const { return children_.size(); }
  [[nodiscard]] Transform& GetChild(std::size_t index) const;
  [[nodiscard]] std::size_t GetSiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A descendant by name, or by a path of names separated by '/'; null when missing.
  [[nodiscard]] Transform* Find(std::string_view path) const;

 private:
  friend class Object;
  friend class Engine;

  std::unique_ptr<Object> TakeChild(const Object& child);
  Object& AdoptChild(std::unique_ptr<Object> child, std::size_t index);

  // World values, worked out down the parent chain. Units, their bodies and bars ask for them
  // many times a step, so each transform keeps its last answer until a local value of its own or
  // of an ancestor changes. A stale transform has only stale descendants, so marking stops there.
  struct World {
    Affine2D matrix;
    Vector3 position;
    Vector3 lossyScale;
    float rotationZ = 0.0F;
  };
  const World& Current() const;
  void Moved();

  Object& object_;
  Transform* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  Vector3 localPosition_;
  Vector3 localEulerDegrees_;
  Vector3 localScale_ = Vector3::One();
  mutable World world_;
  mutable bool worldCurrent_ = false;
};

}  // namespace stage
