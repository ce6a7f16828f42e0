// Makes and takes back entity copies; templates with a Poolable reuse deactivated copies.
#pragma once

namespace Engine::Entities {
class Entity;
}

namespace Engine::Manager {

class IPoolManager {
 public:
  virtual ~IPoolManager() = default;

  // A copy of the template (a component of a template or live object): a plain new copy without
  // a Poolable, else one from its pool, alive and marked as made by the pool.
  template <typename T>
  T& Instantiate(const T& prefab) {
    return static_cast<T&>(InstantiateEntity(prefab));
  }
  // Back to its pool when the pool made it; otherwise its object is destroyed.
  template <typename T>
  void Destroy(T& instance) {
    DestroyEntity(instance);
  }

 protected:
  virtual Entities::Entity& InstantiateEntity(const Entities::Entity& prefab) = 0;
  virtual void DestroyEntity(Entities::Entity& instance) = 0;
};

}  // namespace Engine::Manager
