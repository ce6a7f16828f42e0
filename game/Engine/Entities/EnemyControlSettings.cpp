/*
 * Collects the opponent's settings from whichever services are registered. Most values are copied
 * once, so later changes in a service do not reach them, while the lose streak is kept as a
 * callback and read afresh each time.
 */
#include "Engine/Entities/EnemyControlSettings.h"

#include "Varnhold/Manager/Config/ConfigManager.h"
#include "Varnhold/Manager/PlayerData/GameDifficultManager.h"
#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"

namespace Engine::Entities {

EnemyControlSettings EnemyControlSettings::FromServices() {
  using Varnhold::Manager::ServiceLocator;
  EnemyControlSettings settings;
  // Each service is checked before it is resolved, so a battle can start without it on the
  // struct's defaults.
  if (ServiceLocator::HasService<Varnhold::Manager::LevelStoreManager>()) {
    const auto& store = ServiceLocator::Resolve<Varnhold::Manager::LevelStoreManager>();
    settings.lowLevel = store.LowLevel();
    settings.isTutorial = store.IsPlayingTutorial();
  }
  if (ServiceLocator::HasService<Varnhold::Manager::ConfigManager>()) {
    auto& config = ServiceLocator::Resolve<Varnhold::Manager::ConfigManager>();
    settings.strongerForAttack = config.GetFloatFromKeyConfig("enemy_control", "stronger_for_attack");
    settings.weakerForDefense = config.GetFloatFromKeyConfig("enemy_control", "weaker_for_defense");
    settings.statueWeakerForDefense = config.GetFloatFromKeyConfig("enemy_control", "statue_weaker_for_defense");
    // Only a value of exactly 1 turns extra units on; any other number turns them off, replacing
    // the default of true.
    settings.createExtraSoldier = config.GetIntFromKeyConfig("behavior_config_v2", "create_extra_soldier") == 1;
  }
  if (ServiceLocator::HasService<Varnhold::Manager::GameDifficultManager>()) {
    // The registry keeps its services for the life of the app.
    const auto* difficulty = &ServiceLocator::Resolve<Varnhold::Manager::GameDifficultManager>();
    // Captures the pointer by value, since the local variable is gone once this function returns.
    settings.loseChain = [difficulty] { return difficulty->LoseChain(); };
  }
  return settings;
}

}  // namespace Engine::Entities
