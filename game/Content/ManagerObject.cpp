/*
 * Creates the one scene object that carries the prefab and hourly reward managers, fills the
 * prefab manager with dialog, entity and battlefield templates, and marks the object so that the
 * managers survive a change of scene.
 */
#include "Content/Battle/BattleTemplates.h"
#include "Content/Battle/Battlefield.h"
#include "Content/LaunchBuilders.h"
#include "Varnhold/Manager/PlayerData/HourlyDataManager.h"
#include "Varnhold/Manager/Scenes/PrefabManager.h"

namespace Content::Launch {

void AddManagers(stage::Object& managers) {
  auto& prefabs = managers.AddComponent<Varnhold::Manager::PrefabManager>();
  AddDialogTemplates(prefabs.inputDialog);
  prefabs.inputEntity = EntityTemplates();
  AssignBattlefieldTemplates(prefabs);
  managers.AddComponent<Varnhold::Manager::HourlyDataManager>(HourlyRewardChain());
}

void BuildManagerObject(stage::Scene& scene) {
  stage::Object& managers = scene.CreateObject("Manager");
  AddManagers(managers);
  managers.DontDestroyOnLoad();
}

}  // namespace Content::Launch
