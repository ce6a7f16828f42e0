#include "Content/LaunchContent.h"

#include "Content/Dialogs/Menu/MenuDialogTemplates.h"
#include "Content/LaunchBuilders.h"
#include "Content/SmallDialogTemplates.h"
#include "Varnhold/Scene/SceneLevel.h"
#include "Varnhold/Scene/SceneMainMenu.h"
#include "stage/core/SceneRegistry.h"
#include "stage/core/Templates.h"

namespace Content {

void RegisterLaunchContent() {
  RegisterSmallDialogTemplates();
  Dialogs::RegisterMenuDialogTemplates();
  stage::SceneRegistry::Register(kLaunchScene, Launch::BuildLauncherScene);
  stage::Templates::Register(kLoadingTemplate, Launch::BuildLoadingOverlay);
  stage::SceneRegistry::Register(kMainMenuScene, [](stage::Scene& scene) {
    Launch::BuildPlaceholderScreen(scene, "screen_main_menu");
    scene.CreateObject("SceneMainMenu").AddComponent<Varnhold::Scene::SceneMainMenu>();
  });
  stage::SceneRegistry::Register(kTutorialScene, [](stage::Scene& scene) {
    Launch::BuildPlaceholderScreen(scene, "screen_tutorial_battle");
    scene.CreateObject("SceneLevel").AddComponent<Varnhold::Scene::SceneLevel>();
  });
}

}  // namespace Content
