#include "Content/LaunchBuilders.h"
#include "Varnhold/Manager/PlayerData/HourlyDataManager.h"
#include "Varnhold/Manager/Scenes/PrefabManager.h"

namespace Content::Launch {

void BuildManagerObject(stage::Scene& scene) {
  stage::Object& managers = scene.CreateObject("Manager");
  auto& prefabs = managers.AddComponent<Varnhold::Manager::PrefabManager>();
  AddDialogTemplates(prefabs.inputDialog);
  managers.AddComponent<Varnhold::Manager::HourlyDataManager>(HourlyRewardChain());
  managers.DontDestroyOnLoad();
}

}  // namespace Content::Launch
