// The physics scene of one engine scene (a battle), owned by a component on one of its objects.
// Rigid bodies and colliders of that scene's objects live in it. It is stepped only by script.
// Bodies and colliders that come alive before their scene's world wait for it and join it when it
// is created.
#pragma once

#include <functional>
#include <memory>

#include "stage/base/Liveness.h"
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

  // The world of the object's scene; null when that scene has none (yet).
  [[nodiscard]] static PhysicsScene* For(const Object& object);
  // The component that owns that world; null when the scene has none (yet).
  [[nodiscard]] static PhysicsWorld2D* Of(const Object& object);
  // Runs `join` once, when a world is created in the object's scene, unless `life` has died by
  // then. A second call with the same waiter before that replaces the first.
  static void AwaitWorld(const Object& object, const void* waiter, Liveness life, std::function<void()> join);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Unregister();
  void AdmitWaiting();

  std::unique_ptr<PhysicsScene> physics_;
  const Scene* scene_ = nullptr;
};

}  // namespace stage
