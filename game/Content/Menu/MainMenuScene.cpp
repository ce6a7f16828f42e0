#include "Content/Menu/MainMenuScene.h"

#include "Content/Dialogs/DialogKit.h"
#include "Content/LaunchArt.h"
#include "Content/LaunchBuilders.h"
#include "Content/Menu/Bind.h"
#include "Content/Menu/BoosterPanel.h"
#include "Content/Menu/Flags.h"
#include "Content/Menu/MenuArt.h"
#include "Content/Menu/MenuIcons.h"
#include "Varnhold/Scene/Menu/MainMenu.h"
#include "Varnhold/Scene/SceneMainMenu.h"
#include "stage/ui/Canvas.h"

namespace Content::Menu {
namespace {

// Above the menu, below the UI root's notices and the loading overlay.
constexpr int kDialogSortOrder = 50;

// The in-app update offer and the notice of a downloaded update, hidden until the store
// reports one.
void UpdatePanels(stage::Object& screen, Varnhold::Scene::MainMenu& menu) {
  stage::RectTransform& update = Plate(screen, "UpdatePanel", {{360.0F, 64.0F}, {0.0F, 52.0F}, {0.5F, 0.0F}});
  stage::Button& start = update.GetObject().AddComponent<stage::Button>();
  Art::Label(update.GetObject(), "Label", "Update", 28, Art::kGold, {{340.0F, 56.0F}, {0.0F, 0.0F}});
  Bind(start, menu, &Varnhold::Scene::MainMenu::StartUpdate);
  update.GetObject().SetActive(false);
  menu.updatePanel = &update.GetObject();
  stage::RectTransform& notify = Plate(screen, "NotifyPanel", {{360.0F, 64.0F}, {0.0F, 124.0F}, {0.5F, 0.0F}});
  menu.notifyText = &Art::Label(notify.GetObject(), "Text", "", 24, Art::kParchment, {{340.0F, 56.0F}, {0.0F, 0.0F}});
  notify.GetObject().SetActive(false);
  menu.notifyPanel = &notify.GetObject();
}

void LanguageButton(stage::Object& screen, Varnhold::Scene::MainMenu& menu) {
  stage::Image* flag = nullptr;
  stage::Button& button = IconButton(screen, "LanguageButton", Varnhold::Scene::MainMenu::GetFlagSprite(),
                                     {{72.0F, 72.0F}, {224.0F, -48.0F}, {0.0F, 1.0F}}, nullptr, &flag);
  Bind(button, menu, &Varnhold::Scene::MainMenu::OnLangueClicked);
  menu.langueFlag = flag;
}

}  // namespace

void BuildMainMenuScene(stage::Scene& scene) {
  RegisterMenuIcons();
  RegisterFlags();
  Art::Battlefield(scene);
  Launch::BuildEmbers(scene);
  stage::Object& screen = scene.CreateObject("MenuCanvas");
  Art::MakeCanvas(screen, Launch::kScreenSortOrder);
  Varnhold::UI::ShopBooster& panel = BuildBoosterPanel(screen);
  stage::Object& dialogs = scene.CreateObject("CanvasDialog");
  Art::MakeCanvas(dialogs, kDialogSortOrder);
  stage::Object& controller = scene.CreateObject("MainMenu");
  controller.AddComponent<Varnhold::Scene::SceneMainMenu>();
  auto& menu = controller.AddComponent<Varnhold::Scene::MainMenu>();
  menu.canvasDialog = dialogs.GetComponent<stage::Canvas>();
  menu.shopBooster = &panel;
  UpdatePanels(screen, menu);
  LanguageButton(screen, menu);
}

}  // namespace Content::Menu
