// The world's pool manager: one pool per pool id, made on first use and kept for the battle.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "Engine/Manager/IPoolManager.h"
#include "Engine/Utils/ComponentPool.h"

namespace Engine::Manager {

class DefaultPoolManager final : public IPoolManager {
 public:
  // The pool under an id; null until a template with that id was instantiated.
  [[nodiscard]] Utils::ComponentPool* Pool(const std::string& poolId) const;

 protected:
  Entities::Entity& InstantiateEntity(const Entities::Entity& prefab) override;
  void DestroyEntity(Entities::Entity& instance) override;

 private:
  std::map<std::string, std::unique_ptr<Utils::ComponentPool>, std::less<>> pools_;
};

}  // namespace Engine::Manager
