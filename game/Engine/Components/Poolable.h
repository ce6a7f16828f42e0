// Marks an entity template as pooled: copies made from templates with the same pool id share one
// pool, and each copy knows whether the pool made it.
#pragma once

#include <string>
#include <utility>

#include "Engine/Components/EntityComponent.h"

namespace Engine::Components {

class Poolable final : public stage::ComponentOf<Poolable, EntityComponent> {
 public:
  static constexpr const char* kTypeName = "Poolable";

  Poolable() = default;
  explicit Poolable(std::string poolId) : poolId_(std::move(poolId)) {}

  [[nodiscard]] const std::string& PoolId() const { return poolId_; }
  void SetPoolId(std::string poolId) { poolId_ = std::move(poolId); }
  [[nodiscard]] bool InstantiatedFromPool() const { return instantiatedFromPool_; }
  void SetInstantiatedFromPool(bool fromPool) { instantiatedFromPool_ = fromPool; }

 private:
  std::string poolId_;
  bool instantiatedFromPool_ = false;
};

}  // namespace Engine::Components
