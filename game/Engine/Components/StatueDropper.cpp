/*
 * Disables the buttons and tells the scene as soon as the statue starts to fall, but leaves the
 * result of the level to the end of its ghost's fall.
 */
#include "Engine/Components/StatueDropper.h"

#include "Engine/Components/FactionComponent.h"
#include "Engine/Entities/Ghost.h"
#include "Engine/Manager/IEntityManager.h"
#include "Engine/Manager/ILevelManager.h"
#include "Engine/Manager/ILevelScene.h"
#include "stage/core/Object.h"

namespace Engine::Components {

void StatueDropper::Trigger() {
  Manager::IEntityManager* world = EntityManager();
  if (world != nullptr && world->LevelManager() != nullptr) world->LevelManager()->DisableButtons();
  const auto* faction = GetObject().GetComponent<FactionComponent>();
  const Entities::FactionType side = faction != nullptr ? faction->Faction() : Entities::FactionType::Unknown;
  if (Manager::ILevelScene* scene = Manager::ILevelScene::Current()) scene->OnStatueStartToFall(side);
  Entities::Ghost* ghost = MakeGhost(false);
  if (ghost == nullptr) return;
  ghost->SetOnFallToDieCallback(side, world, [](Entities::FactionType fallen, Manager::IEntityManager& battle) {
    // Only a fallen Enemy statue passes true; an Ally statue, or one without a faction and so
    // Unknown, passes false.
    if (battle.LevelManager() != nullptr) battle.LevelManager()->LevelCompleted(fallen == Entities::FactionType::Enemy);
  });
}

}  // namespace Engine::Components
