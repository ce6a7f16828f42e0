/*
 * Sets up the tutorial's field on top of the plain battle: the base initialization runs first,
 * then the enemy's attack is held and the gold of both sides is overwritten. The hold ends when
 * the lesson reaches its attack step and calls EnableEnemyAttack.
 */
#include "Varnhold/UI/Tutorial/LevelViewTutorial.h"

#include "Engine/Manager/IGoldManager.h"
#include "Engine/Strategy/Level/EnemyStrategy.h"

namespace Varnhold::UI {

void LevelViewTutorial::Initialize(int level, Engine::Manager::LevelMode levelMode,
                                   const std::vector<ICreateButton*>& createButtons,
                                   const stage::Component* creatingBonus, const SceneCallback& sceneCallback,
                                   const SoldierCountCallback& soldierCountCallback) {
  LevelView::Initialize(level, levelMode, createButtons, creatingBonus, sceneCallback, soldierCountCallback);
  // Held, not timed: the lesson itself lets the opponent attack, however long the player takes.
  HoldEnemyAttack();
  if (auto* world = entityManager(); world != nullptr && world->GoldManager() != nullptr) {
    // The list is in the order ally, enemy, so the player starts with 5000 against 500.
    world->GoldManager()->SetGolds({kAllyGold, kEnemyGold});
  }
  // The scene is told the ally amount even when there is no gold manager; the callback may be
  // empty, so it is tested first.
  if (sceneCallback.GoldCallback) sceneCallback.GoldCallback(kAllyGold);
}

void LevelViewTutorial::CreateSoldierStarters(Engine::Manager::LevelMode levelMode) {
  for (const auto& starter : GetStarters()) CreateStarter(starter, levelMode);
}

}  // namespace Varnhold::UI
