// The first battle's field: the plain battle with set starting gold, the level's own starters and
// no defeat bonus, and an opponent that may not attack until the lesson lets it.
#pragma once

#include "Varnhold/UI/Battle/LevelView.h"

namespace Varnhold::UI {

class LevelViewTutorial final : public stage::ComponentOf<LevelViewTutorial, LevelView> {
 public:
  static constexpr int kAllyGold = 5000;
  static constexpr int kEnemyGold = 500;

  void Initialize(int level, Engine::Manager::LevelMode levelMode, const std::vector<ICreateButton*>& createButtons,
                  const stage::Component* creatingBonus, const SceneCallback& sceneCallback,
                  const SoldierCountCallback& soldierCountCallback) override;
  void CreateSoldierStarters(Engine::Manager::LevelMode levelMode) override;
};

}  // namespace Varnhold::UI
