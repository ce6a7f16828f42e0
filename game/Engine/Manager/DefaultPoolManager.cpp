/*
 * Creates and destroys entities, reusing those whose template carries a Poolable component.
 * InstantiateEntity picks the pool by id and marks the instance, and DestroyEntity reads that mark
 * to choose between returning it to its pool and really destroying it.
 */
#include "Engine/Manager/DefaultPoolManager.h"

#include "Engine/Components/Poolable.h"
#include "Engine/Entities/Entity.h"
#include "stage/base/Log.h"
#include "stage/core/Object.h"

namespace Engine::Manager {

Utils::ComponentPool* DefaultPoolManager::Pool(const std::string& poolId) const {
  const auto it = pools_.find(poolId);
  return it != pools_.end() ? it->second.get() : nullptr;
}

Entities::Entity& DefaultPoolManager::InstantiateEntity(const Entities::Entity& prefab) {
  const auto* poolable = prefab.GetObject().GetComponent<Components::Poolable>();
  if (poolable == nullptr) return stage::Object::Instantiate(prefab);
  // Adds an empty slot only when the id is new, so one lookup both finds a pool and tells whether
  // to make it.
  auto [it, made] = pools_.try_emplace(poolable->PoolId());
  if (made) it->second = std::make_unique<Utils::ComponentPool>(prefab);
  // Compares addresses, so even an identical copy of the template counts as a different one.
  if (&it->second->Prefab() != &prefab) {
    // Two templates under one id would hand out the wrong projectile: this one is not pooled.
    stage::Log::Error("[PoolManager] pool \"" + poolable->PoolId() + "\" belongs to " +
                      it->second->Prefab().GetObject().Name() + ", not " + prefab.GetObject().Name());
    return stage::Object::Instantiate(prefab);
  }
  Entities::Entity& instance = it->second->Instantiate();
  instance.GetObject().GetComponent<Components::Poolable>()->SetInstantiatedFromPool(true);
  // A pooled instance may have died in an earlier use, so each one handed out is revived.
  instance.Resurrect();
  return instance;
}

void DefaultPoolManager::DestroyEntity(Entities::Entity& instance) {
  const auto* poolable = instance.GetObject().GetComponent<Components::Poolable>();
  if (poolable != nullptr && poolable->InstantiatedFromPool()) {
    if (Utils::ComponentPool* pool = Pool(poolable->PoolId())) {
      pool->Destroy(instance);
      return;
    }
  }
  instance.GetObject().Destroy();
}

}  // namespace Engine::Manager
