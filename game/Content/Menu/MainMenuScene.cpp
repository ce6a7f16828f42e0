/*
 * Puts the menu scene together and hands its controller pointers to the parts it drives. Painted
 * textures are registered first, because the widgets refer to them by path; the booster panel and
 * the controller follow, and the helpers then add to them. The order matters at the end: the
 * online button needs the update panel that UpdatePanels stores in the controller, and
 * BlockedEffect needs the panel's finished entry buttons.
 */
#include "Content/Menu/MainMenuScene.h"

#include "Content/Dialogs/DialogKit.h"
#include "Content/LaunchArt.h"
#include "Content/LaunchBuilders.h"
#include "Content/Menu/BannerArt.h"
#include "Content/Menu/Bind.h"
#include "Content/Menu/BoosterPanel.h"
#include "Content/Menu/Flags.h"
#include "Content/Menu/MenuArt.h"
#include "Content/Menu/MenuIcons.h"
#include "Content/Pvp/OnlineButton.h"
#include "Varnhold/Scene/Menu/MainMenu.h"
#include "Varnhold/Scene/SceneMainMenu.h"
#include "Varnhold/UI/Menu/BlockUI.h"
#include "stage/render/SpriteRenderer.h"
#include "stage/ui/Image.h"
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
  // Its centre is 72 above the update panel's and both are 64 high, so the two can show together
  // with a gap of 8.
  stage::RectTransform& notify = Plate(screen, "NotifyPanel", {{360.0F, 64.0F}, {0.0F, 124.0F}, {0.5F, 0.0F}});
  menu.notifyText = &Art::Label(notify.GetObject(), "Text", "", 24, Art::kParchment, {{340.0F, 56.0F}, {0.0F, 0.0F}});
  notify.GetObject().SetActive(false);
  menu.notifyPanel = &notify.GetObject();
}

void LanguageButton(stage::Object& screen, Varnhold::Scene::MainMenu& menu) {
  stage::Image* flag = nullptr;
  // The null label asks for an icon alone; IconButton fills `flag` with the icon's image, which
  // the controller keeps so that the picture can be changed later.
  stage::Button& button = IconButton(screen, "LanguageButton", Varnhold::Scene::MainMenu::GetFlagSprite(),
                                     {{72.0F, 72.0F}, {224.0F, -48.0F}, {0.0F, 1.0F}}, nullptr, &flag);
  Bind(button, menu, &Varnhold::Scene::MainMenu::OnLangueClicked);
  menu.langueFlag = flag;
}

// The "blocked" feedback of the locked entries: a lock that rises and fades in the open sky right
// of the booster window, once per tap on a locked entry.
void BlockedEffect(stage::Scene& scene, Varnhold::UI::ShopBooster& panel) {
  stage::Object& object = scene.CreateObject("BlockUI");
  auto& block = object.AddComponent<Varnhold::UI::BlockUI>();
  stage::Object& sprite = object.AddChild("LockSprite");
  // A position in the world, not on the canvas: the lock is drawn by a sprite renderer, with its
  // size in world units too.
  sprite.GetTransform().SetPosition({6.9F, -1.6F, 0.0F});
  auto& renderer = sprite.AddComponent<stage::SpriteRenderer>();
  renderer.SetSprite(kLockIcon);
  renderer.SetSize(stage::Vector2{1.1F, 1.1F});
  renderer.SetSortingOrder(10);
  // Starts disabled so that no lock hangs in the sky before the first tap.
  renderer.SetEnabled(false);
  block.blockSprite = &renderer;
  // The four entries must already have a lock object carrying an Image, since neither pointer is
  // checked here.
  for (const auto& entry : {panel.upgradeButton, panel.shopButton, panel.subscriptionGiftButton, panel.hourlyGiftButton}) {
    stage::Object& lock = *entry->lockObject;
    // The button added below receives taps only if the lock's image is a raycast target. A tap on
    // a visible lock then reaches OnBlock.
    lock.GetComponent<stage::Image>()->SetRaycastTarget(true);
    Bind(lock.AddComponent<stage::Button>(), block, &Varnhold::UI::BlockUI::OnBlock);
  }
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
  BuildBanner(screen);
  BlockedEffect(scene, panel);
  // Dereferences the pointer UpdatePanels stored, so that call has to come first.
  Pvp::BuildOnlineButton(screen, *menu.updatePanel);
}

}  // namespace Content::Menu
