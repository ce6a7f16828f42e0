/*
 * Maps each engine scene to at most one physics world and lets those that come too early wait for
 * it. OnCreate registers the world and then runs the waiting callbacks. OnDestroy and the
 * destructor both unregister, and the second call finds nothing left to do.
 */
#include "stage/physics/PhysicsWorld2D.h"

#include <map>
#include <utility>
#include <vector>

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

struct Waiter {
  // Only compared to recognise the same waiter, never dereferenced.
  const void* key;
  Liveness life;
  std::function<void()> join;
};

std::map<const Scene*, std::vector<Waiter>>& Waiters() {
  static std::map<const Scene*, std::vector<Waiter>> waiters;
  return waiters;
}

}  // namespace

// A copy gets its own empty physics scene and takes over just the gravity.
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
    // Keeps For and Of on the first world and makes Unregister a no-op for this one.
    scene_ = nullptr;
    return;
  }
  AdmitWaiting();
}

void PhysicsWorld2D::AdmitWaiting() {
  const auto it = Waiters().find(scene_);
  if (it == Waiters().end()) return;
  // The list is taken out of the map before any callback runs, since a callback may call
  // AwaitWorld and change the map.
  const std::vector<Waiter> waiting = std::move(it->second);
  Waiters().erase(it);
  for (const Waiter& waiter : waiting) {
    if (waiter.life.Alive()) waiter.join();
  }
}

void PhysicsWorld2D::AwaitWorld(const Object& object, const void* waiter, Liveness life, std::function<void()> join) {
  const Scene* scene = object.GetScene();
  if (scene == nullptr) return;
  std::vector<Waiter>& waiting = Waiters()[scene];
  // Drops dead waiters as well as an earlier entry with the same key, so each waiter is called at
  // most once.
  std::erase_if(waiting, [waiter](const Waiter& w) { return !w.life.Alive() || w.key == waiter; });
  waiting.push_back({waiter, std::move(life), std::move(join)});
}

void PhysicsWorld2D::OnDestroy() { Unregister(); }

void PhysicsWorld2D::Unregister() {
  if (scene_ == nullptr) return;
  const auto it = Worlds().find(scene_);
  if (it != Worlds().end() && it->second == this) Worlds().erase(it);
  scene_ = nullptr;
}

PhysicsScene* PhysicsWorld2D::For(const Object& object) {
  PhysicsWorld2D* world = Of(object);
  return world != nullptr ? &world->Physics() : nullptr;
}

PhysicsWorld2D* PhysicsWorld2D::Of(const Object& object) {
  // A null scene is never registered, so an object outside any scene gets null.
  const auto it = Worlds().find(object.GetScene());
  return it != Worlds().end() ? it->second : nullptr;
}

}  // namespace stage
