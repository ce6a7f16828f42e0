/*
 * Connects the names of scenes and templates to the functions that build them, so that the rest of
 * the game can ask for them by name. The families of dialog templates register themselves through
 * their own functions, and the single scenes and templates are entered directly. Builders are
 * passed as functions, so their content is made when it is asked for.
 */
#include "Content/LaunchContent.h"

#include "Content/Battle/BattleTemplates.h"
#include "Content/Battle/Battlefield.h"
#include "Content/Battle/LevelSceneBuilder.h"
#include "Content/Battle/TutorialSceneBuilder.h"
#include "Content/Dialogs/Battle/BattleDialogTemplates.h"
#include "Content/Dialogs/Battle/InBattleDialogTemplates.h"
#include "Content/Dialogs/Gift/GiftDialogTemplates.h"
#include "Content/Dialogs/Menu/MenuDialogTemplates.h"
#include "Content/Dialogs/Upgrade/UpgradeDialogTemplates.h"
#include "Content/LaunchBuilders.h"
#include "Content/Menu/MainMenuScene.h"
#include "Content/Pvp/LevelScenePvpScene.h"
#include "Content/Pvp/LobbyScene.h"
#include "Content/Pvp/PvpDialogTemplates.h"
#include "Content/SmallDialogTemplates.h"
#include "Content/Upgrade/UpgradeSceneBuilder.h"
#include "Varnhold/UI/Tutorial/Tutorial.h"
#include "stage/core/SceneRegistry.h"
#include "stage/core/Templates.h"

namespace Content {
void RegisterLaunchContent() {
  RegisterBattleTemplates();
  RegisterSmallDialogTemplates();
  Dialogs::RegisterMenuDialogTemplates();
  Dialogs::RegisterGiftDialogTemplates();
  Dialogs::RegisterUpgradeDialogTemplates();
  Dialogs::RegisterBattleDialogTemplates();
  Dialogs::RegisterInBattleDialogTemplates();
  Pvp::RegisterPvpDialogTemplates();
  stage::SceneRegistry::Register(kLaunchScene, Launch::BuildLauncherScene);
  // The launch scene's builder instantiates this template, so it must be registered before that
  // scene is loaded.
  stage::Templates::Register(kLoadingTemplate, Launch::BuildLoadingOverlay);
  // The path is taken from the Tutorial class itself, so the name exists in one place only.
  stage::Templates::Register(std::string(Varnhold::UI::Tutorial::kTemplatePath), Launch::BuildTutorialOverlay);
  stage::SceneRegistry::Register(kMainMenuScene, Menu::BuildMainMenuScene);
  RegisterBattlefieldTemplates();
  stage::SceneRegistry::Register(kLevelScene, Battle::BuildLevelScene);
  stage::SceneRegistry::Register(kTutorialScene, Battle::BuildTutorialScene);
  stage::SceneRegistry::Register(kUpgradeScene, Upgrade::BuildUpgradeScene);
  // The lobby registers its own scene, so its name is not among the constants of this header.
  Pvp::RegisterLobbyScene();
  stage::SceneRegistry::Register(kOnlineBattleScene, Pvp::BuildLevelScenePvp);
}

}  // namespace Content
