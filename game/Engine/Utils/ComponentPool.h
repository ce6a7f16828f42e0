// The copies of one entity template: active ones in use, inactive ones waiting (deactivated, their
// use ended) to be handed out again instead of making new copies.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Utils/IObjectPool.h"
#include "stage/core/Handle.h"

namespace Engine::Utils {

class ComponentPool final : public IObjectPool {
 public:
  // `prefab` is the entity of a template (or live) object and must outlive the pool.
  explicit ComponentPool(const Entities::Entity& prefab) : prefab_(&prefab) {}
  // The pool of the entity template at a resource path; null (logged by the template service)
  // when the path names no template, or one without an entity.
  [[nodiscard]] static std::unique_ptr<ComponentPool> FromPath(std::string_view path);

  [[nodiscard]] const Entities::Entity& Prefab() const { return *prefab_; }
  [[nodiscard]] std::size_t Capacity() const { return active_.size() + inactive_.size(); }
  [[nodiscard]] std::size_t ActiveCount() const { return active_.size(); }

  Entities::Entity& Instantiate() override;
  // Nothing for an instance that is not active in this pool.
  void Destroy(Entities::Entity& instance) override;
  // Makes waiting copies until the pool holds `capacity`.
  void Reserve(std::size_t capacity);

 private:
  [[nodiscard]] stage::Handle<Entities::Entity> Clone() const;

  const Entities::Entity* prefab_;
  // Handles: a copy destroyed from outside (a scene unload) simply drops out.
  std::vector<stage::Handle<Entities::Entity>> active_;
  std::vector<stage::Handle<Entities::Entity>> inactive_;
};

}  // namespace Engine::Utils
