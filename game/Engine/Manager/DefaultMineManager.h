// Chooses a mine for a miner among the mines registered when the battle was built, ordered by x.
#pragma once

#include <vector>

#include "Engine/Manager/IMineManager.h"
#include "stage/core/Handle.h"

namespace Engine::Manager {

class IEntityManager;

class DefaultMineManager final : public IMineManager {
 public:
  // Built after the battlefield's mines are registered; mines are never unregistered.
  explicit DefaultMineManager(const IEntityManager& entityManager);

  // The nearest mine (world position) of the miner's side with gold and room; of two equally
  // near, the first by x.
  [[nodiscard]] Entities::Mine* GetAvailableMine(const Entities::Entity& miner) override;

 private:
  std::vector<stage::Handle<Entities::Mine>> mines_;
};

}  // namespace Engine::Manager
