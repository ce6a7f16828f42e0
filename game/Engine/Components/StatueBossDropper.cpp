/*
 * Delays the boss until the statue's ghost has fallen, then orders the attack, creates the boss
 * for the statue's side and ties the boss's death to the level scene.
 */
#include "Engine/Components/StatueBossDropper.h"

#include "Engine/Components/FactionComponent.h"
#include "Engine/Entities/Ghost.h"
#include "Engine/Manager/IEntityManager.h"
#include "Engine/Manager/ILevelManager.h"
#include "Engine/Manager/ILevelScene.h"
#include "stage/base/Log.h"
#include "stage/core/Object.h"

namespace Engine::Components {

namespace {

void BringTheBoss(Entities::FactionType side, Manager::IEntityManager& battle) {
  Manager::ILevelManager* level = battle.LevelManager();
  if (level == nullptr) return;
  level->EnemyAttack();
  Entities::Entity* boss = level->CreateBoss(side, "");
  if (boss == nullptr) {
    stage::Log::Error("The boss of this level could not be made; the level is won without it");
    // With no boss there is no death to wait for, so the level has to be ended here.
    level->LevelCompleted(true);
    return;
  }
  boss->onDie.Connect([](Entities::EntityType /*type*/) {
    // The scene is looked up when the boss dies, not when it is made, and may be gone by then.
    if (Manager::ILevelScene* scene = Manager::ILevelScene::Current()) scene->OnStatueDestroy();
  });
}

}  // namespace

void StatueBossDropper::Trigger() {
  const auto* faction = GetObject().GetComponent<FactionComponent>();
  const Entities::FactionType side = faction != nullptr ? faction->Faction() : Entities::FactionType::Unknown;
  Entities::Ghost* ghost = MakeGhost(false);
  if (ghost == nullptr) return;
  ghost->SetOnFallToDieCallback(side, EntityManager(), &BringTheBoss);
}

}  // namespace Engine::Components
