// The physics scene of one engine scene (a battle), owned by a component on one of its objects.
// Rigid bodies and colliders of that scene's objects live in it. It is stepped only by script.
#pragma once

#include <memory>

#include "stage/core/Component.h"
#include "stage/physics/PhysicsScene.h"

namespace stage {

class Object;
class Scene;

class PhysicsWorld2D final : public ComponentOf<PhysicsWorld2D> {
 public:
  PhysicsWorld2D() : physics_(std::make_unique<PhysicsScene>()) {}
  // A copy is a new, empty world with the same gravity.
  PhysicsWorld2D(const PhysicsWorld2D& other);
  ~PhysicsWorld2D() override;

  [[nodiscard]] PhysicsScene& Physics() const { return *physics_; }
  void Simulate(float dtSeconds) { physics_->Simulate(dtSeconds); }

  // The world of the object's scene; null (logged) when that scene has none.
  [[nodiscard]] static PhysicsScene* For(const Object& object);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Unregister();

  std::unique_ptr<PhysicsScene> physics_;
  const Scene* scene_ = nullptr;
};

}  // namespace stage
