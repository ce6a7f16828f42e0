// The battle's entity world (see IEntityManager): registration with cached lists by class, the
// fixed step (level bookkeeping, physics with its contacts, then the activities, last registered
// first) and the destruction pass that ends each step.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Manager/DefaultPoolManager.h"
#include "Engine/Manager/IEntityManager.h"
#include "stage/core/Vector.h"

namespace stage {
class PhysicsWorld2D;
}

namespace Engine::Manager {

struct EntityManagerDef {
  stage::Object* view = nullptr;
  // The battle scene's physics, stepped by the world only.
  stage::PhysicsWorld2D* physics = nullptr;
  TowerCallback levelCallback;
  stage::Transform* centerPoint = nullptr;
  stage::Transform* leftBasePoint = nullptr;
  stage::Transform* rightBasePoint = nullptr;
  // Keep the cached lists (battles always do).
  bool cache = true;
};

class DefaultEntityManager final : public IEntityManager {
 public:
  explicit DefaultEntityManager(const EntityManagerDef& def);
  // Lets go of every entity still registered: none keeps a pointer to the world or its callbacks.
  ~DefaultEntityManager() override;

  [[nodiscard]] stage::Liveness Life() const override { return life_.Watch(); }
  [[nodiscard]] IPoolManager& PoolManager() override { return poolManager_; }
  [[nodiscard]] DefaultPoolManager& Pools() { return poolManager_; }
  [[nodiscard]] stage::Object* View() const override { return view_.Get(); }

  [[nodiscard]] const std::vector<Entities::Entity*>& Entities() const override { return entities_; }
  bool AddEntity(Entities::Entity& entity) override;
  bool RemoveEntity(Entities::Entity& entity) override;
  void MarkDestroy(Entities::Entity& entity) override;
  void ProcessDestroy() override;
  void OnEntityDestroyed(Entities::Entity& entity) override;

  [[nodiscard]] std::optional<std::uint64_t> ListsVersion() const override;
  void AddListener(std::unique_ptr<Collision::ICollisionListener> listener) override;
  void AddActivity(std::unique_ptr<Activity::IActivity> activity) override;
  // Every part of the step runs even when one throws; the first fault is rethrown at the end.
  void Step(float deltaSeconds) override;

 protected:
  [[nodiscard]] bool Caching() const override { return cache_; }
  [[nodiscard]] const std::vector<Entities::Entity*>* FindEntityList(const std::string& name) const override;
  [[nodiscard]] const std::vector<Components::EntityComponent*>* FindComponentList(
      const std::string& name) const override;

 private:
  void AddToCache(Entities::Entity& entity);
  void RemoveFromCache(Entities::Entity& entity);
  void WireDetector(Entities::Entity& entity, bool wired);
  void DispatchBegin(Entities::Entity& entity, Entities::Entity& other, stage::Vector2 point);
  void DispatchEnd(Entities::Entity& entity, Entities::Entity& other);

  stage::Handle<stage::PhysicsWorld2D> physics_;
  std::unordered_map<std::string, std::vector<Entities::Entity*>> entityLists_;
  std::unordered_map<std::string, std::vector<Components::EntityComponent*>> componentLists_;
  std::vector<std::unique_ptr<Collision::ICollisionListener>> listeners_;
  std::vector<std::unique_ptr<Activity::IActivity>> activities_;
  DefaultPoolManager poolManager_;
  stage::Handle<stage::Object> view_;
  std::vector<Entities::Entity*> entities_;
  // Null entries are entities destroyed from outside before the pass reached them.
  std::vector<Entities::Entity*> toBeDestroyEntities_;
  std::vector<Entities::Entity*> pendingEntities_;
  bool cache_;
  std::uint64_t listsVersion_ = 0;
  bool destroying_ = false;
  stage::LifeAnchor life_;
};

}  // namespace Engine::Manager
