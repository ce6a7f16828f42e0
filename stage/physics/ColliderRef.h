// A weak reference to a collider: reads as empty once the collider (or its body) is destroyed.
#pragma once

#include "stage/base/Liveness.h"

namespace stage {

class Collider;

class ColliderRef final {
 public:
  ColliderRef() = default;
  ColliderRef(Collider* collider, Liveness life) : collider_(collider), life_(std::move(life)) {}

  [[nodiscard]] Collider* Get() const { return life_.Alive() ? collider_ : nullptr; }
  [[nodiscard]] explicit operator bool() const { return Get() != nullptr; }

 private:
  Collider* collider_ = nullptr;
  Liveness life_;
};

}  // namespace stage
