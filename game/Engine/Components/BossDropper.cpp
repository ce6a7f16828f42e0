/*
 * Drops a ghost for any dying boss, and for an enemy one also announces the fall to the level
 * scene and ties the level's completion to the end of the ghost's fall.
 */
#include "Engine/Components/BossDropper.h"

#include "Engine/Components/FactionComponent.h"
#include "Engine/Entities/Ghost.h"
#include "Engine/Manager/IEntityManager.h"
#include "Engine/Manager/ILevelManager.h"
#include "Engine/Manager/ILevelScene.h"
#include "stage/core/Object.h"

namespace Engine::Components {

void BossDropper::Trigger() {
  const auto* faction = GetObject().GetComponent<FactionComponent>();
  // A boss without a faction component counts as not the enemy's, so its death can't win the
  // level.
  const bool enemyBoss = faction != nullptr && faction->Faction() == Entities::FactionType::Enemy;
  if (!enemyBoss) {
    MakeGhost(false);
    return;
  }
  if (Manager::ILevelScene* scene = Manager::ILevelScene::Current())
    scene->OnStatueStartToFall(Entities::FactionType::Enemy);
  Entities::Ghost* ghost = MakeGhost(false);
  if (ghost == nullptr) return;
  ghost->SetOnFallToDieCallback(Entities::FactionType::Enemy, EntityManager(),
                                [](Entities::FactionType /*fallen*/, Manager::IEntityManager& battle) {
                                  // The level manager is looked up when the fall ends, not when
                                  // the callback is set.
                                  if (battle.LevelManager() != nullptr) battle.LevelManager()->LevelCompleted(true);
                                });
}

}  // namespace Engine::Components
