#include "stage/physics/PhysicsWorld2D.h"

#include <map>

#include "stage/base/Log.h"
#include "stage/core/Object.h"
#include "stage/core/Scene.h"

namespace stage {
namespace {

// Main thread only, like every engine object.
std::map<const Scene*, PhysicsWorld2D*>& Worlds() {
  static std::map<const Scene*, PhysicsWorld2D*> worlds;
  return worlds;
}

}  // namespace

PhysicsWorld2D::PhysicsWorld2D(const PhysicsWorld2D& other)
    : ComponentOf(other), physics_(std::make_unique<PhysicsScene>(other.physics_->Gravity())) {}

PhysicsWorld2D::~PhysicsWorld2D() { Unregister(); }

void PhysicsWorld2D::OnCreate() {
  scene_ = GetObject().GetScene();
  if (scene_ == nullptr) return;
  auto [it, inserted] = Worlds().try_emplace(scene_, this);
  if (!inserted) {
    Log::Warning("Physics: scene " + scene_->Name() + " already has a physics world; " + GetObject().Name() +
                 " is ignored");
    scene_ = nullptr;
  }
}

void PhysicsWorld2D::OnDestroy() { Unregister(); }

void PhysicsWorld2D::Unregister() {
  if (scene_ == nullptr) return;
  const auto it = Worlds().find(scene_);
  if (it != Worlds().end() && it->second == this) Worlds().erase(it);
  scene_ = nullptr;
}

PhysicsScene* PhysicsWorld2D::For(const Object& object) {
  const auto it = Worlds().find(object.GetScene());
  if (it != Worlds().end()) return &it->second->Physics();
  Log::Warning("Physics: " + object.Name() + " is in a scene without a physics world");
  return nullptr;
}

}  // namespace stage
