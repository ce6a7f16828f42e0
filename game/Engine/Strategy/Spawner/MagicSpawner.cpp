/*
 * Asks the level manager for a Minion of the shooter's faction at the shooter's positions and, if
 * one is made, plays the summoning sound at it. The level manager is reached through the shooter's
 * entity manager, and with either absent nothing is summoned.
 */
#include "Engine/Strategy/Spawner/MagicSpawner.h"

#include "Engine/Components/Shootable.h"
#include "Engine/Entities/Entity.h"
#include "Engine/Manager/IEntityManager.h"
#include "Engine/Manager/ILevelManager.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/core/Object.h"

namespace Engine::Strategy::Spawner {

Entities::Entity* MagicSpawner::Spawn(Components::Shootable& shootable, bool isFake) {
  const Manager::IEntityManager* world = shootable.EntityManager();
  Manager::ILevelManager* level = world != nullptr ? world->LevelManager() : nullptr;
  // A fake summoning stops before the level is asked, so it adds no unit.
  if (isFake || level == nullptr) return nullptr;
  Entities::Entity* minion = level->CreateInstantNewSoldier(Entities::EntityType::Minion, shootable.GetFaction(),
                                                            kSummoned, shootable.ShootPositions(), true);
  if (minion == nullptr) return nullptr;
  using Varnhold::Manager::AudioManager;
  using Varnhold::Manager::ServiceLocator;
  // Sound is optional: without a registered audio service the minion is still returned.
  if (ServiceLocator::HasService<AudioManager>()) {
    ServiceLocator::Resolve<AudioManager>().PlaySound(Varnhold::Manager::Audio::SummonMinion,
                                                      &minion->GetObject().GetTransform());
  }
  return minion;
}

}  // namespace Engine::Strategy::Spawner
