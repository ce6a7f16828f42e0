// A side's archer-tower garrison: one column at the tower point, rows of five centred on it.
#pragma once

#include <vector>

#include "Engine/Manager/IPositionManager.h"
#include "stage/core/Handle.h"
#include "stage/core/Vector.h"

namespace Engine::Manager {

class TowerPositionManager final : public IPositionManager {
 public:
  static constexpr int kMaxNumInRow = 5;
  static constexpr float kDy = 1.0F;

  explicit TowerPositionManager(stage::Vector3 positionBase) : positionBase_(positionBase) {}

  void AddNewSoldier(Entities::Entity& unit) override;
  void RemoveSoldier(Entities::Entity& unit) override;
  // Every member stays at the tower's x; a sixth shares the column with the first five.
  void RePosition() override;

 private:
  std::vector<stage::Handle<Entities::Entity>> soldiers_;
  stage::Vector3 positionBase_;
};

}  // namespace Engine::Manager
