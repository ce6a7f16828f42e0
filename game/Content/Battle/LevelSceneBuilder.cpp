/*
 * Assembles the battle scene in one pass: world objects first, then the HUD, dialog and shop
 * canvases, then the controller that receives pointers to them. BuildLevelSceneWith does the
 * shared work and lets its caller choose the controller's class; BuildLevelScene calls it with the
 * plain one and adds the free-gems tile and the lessons on top. The binding helpers copy pointers
 * and connect events at once, so the widgets and the controller must both exist before they run.
 * Handlers reach the controller through a handle and do nothing once it is gone.
 */
#include "Content/Battle/LevelSceneBuilder.h"

#include <functional>
#include <string>

#include "Content/Battle/BattleLessonsBuilder.h"
#include "Content/Battle/BattleOffersTemplate.h"
#include "Content/Battle/BattleEffects.h"
#include "Content/LaunchArt.h"
#include "Content/Menu/BoosterPanel.h"
#include "Content/LaunchBuilders.h"
#include "Content/Menu/FreeGemsTile.h"
#include "Varnhold/Scene/SceneLevel.h"
#include "Varnhold/UI/Battle/BattleBoosters.h"
#include "Varnhold/UI/Battle/GameplayBanner.h"
#include "Varnhold/UI/Battle/LevelScene.h"
#include "stage/core/Handle.h"
#include "stage/core/Scene.h"
#include "stage/physics/PhysicsWorld2D.h"
#include "stage/render/Camera2D.h"
#include "stage/render/CameraRig.h"
#include "stage/ui/Toggle.h"

namespace Content::Battle {
namespace {

// Above the HUD, below the UI root's notices and the loading overlay.
constexpr int kDialogSortOrder = 50;
constexpr int kBoosterShopSortOrder = 40;
// The back edge of the battlefield's lanes, above its root.
constexpr float kLaneGround = 2.6F;

// Each handler captures its slot by value: index 0 reports slot 1 and index 5 reports slot 6. A
// create button may lack its tap button or its cancel button, and that half is then left unbound.
void BindCreateButtons(const HudWidgets& hud, Varnhold::UI::LevelScene& level) {
  const stage::Handle<Varnhold::UI::LevelScene> scene(&level);
  for (std::size_t i = 0; i < hud.createButtons.size(); ++i) {
    Varnhold::UI::CreateButton* button = hud.createButtons[i];
    const int slot = static_cast<int>(i) + 1;
    if (stage::Button* tap = button->button.Get()) {
      tap->onClick.Connect([scene, slot] {
        if (scene) scene->OnCreateButtonClicked(slot);
      }, level.Life());
    }
    if (stage::Button* cancel = button->cancelButton.Get()) {
      cancel->onClick.Connect([scene, slot] {
        if (scene) scene->OnCancelCreateButtonClicked(slot);
      }, level.Life());
    }
  }
}

// The buttons, the rings and kOrders are read with one index, so they must keep the same order.
// Reordering one of them alone would give a button another order's handler or ring.
void BindCommandButtons(const HudWidgets& hud, Varnhold::UI::LevelScene& level) {
  using Varnhold::UI::LevelScene;
  const stage::Handle<LevelScene> scene(&level);
  constexpr std::array<void (LevelScene::*)(), 3> kOrders{&LevelScene::OnRetreatButtonClicked,
                                                          &LevelScene::OnDefenseButtonClicked,
                                                          &LevelScene::OnAttackButtonClicked};
  for (std::size_t i = 0; i < kOrders.size(); ++i) {
    // Both pointers are stored even when null; a missing button only goes without its handler.
    level.commandButtons[i] = hud.commandButtons[i];
    level.highLights[i] = hud.highLights[i];
    if (stage::Button* button = hud.commandButtons[i]) {
      button->onClick.Connect([scene, order = kOrders[i]] {
        // Calls the member function picked for this button: index 2, for example, runs
        // OnAttackButtonClicked on the scene.
        if (scene) (scene.Get()->*order)();
      }, level.Life());
    }
  }
}

// The pause button opens the pause dialog; the speed toggle sets the battle's speed factor.
void BindBattleControls(const BattleControls& controls, Varnhold::UI::LevelScene& level) {
  // The pause, speed, view and auto buttons are dereferenced below without a check, so the
  // controls must be completely built before this is called.
  const stage::Handle<Varnhold::UI::LevelScene> scene(&level);
  controls.pause->onClick.Connect([scene] {
    if (scene) scene->OnPauseButtonClicked();
  }, level.Life());
  const stage::Handle<Varnhold::UI::SpeedButton> speed(controls.speed);
  // This is a single callback that is assigned, not an event connected with the level's life. Both
  // the scene and the speed button are therefore checked each time it runs.
  controls.speed->OnSpeedChanged = [scene, speed] {
    if (scene && speed) scene->SetSpeed(static_cast<int>(speed->Speed()));
  };
  level.viewButton = controls.view;
  level.buttonSpeed = &controls.speed->GetObject();
  level.autoCreator = controls.autoCreator;
  level.autoButton = &controls.autoButton->GetObject();
  // Reads level.createButtons, so the level must have been given the HUD's buttons before this
  // function runs.
  AddAutoOutlines(controls, level.createButtons);
  // Once the battle is decided the speed and the view stay as they are.
  level.EventDisableButtons.Connect([speed = stage::Handle<stage::Object>(&controls.speed->GetObject()),
                                     view = stage::Handle<stage::Object>(&controls.view->GetObject())] {
    // Each of the two objects may carry a Button, a Toggle or both, so both kinds are looked up
    // and switched off where found. An object that has been destroyed by then is passed over.
    for (const auto& toggle : {speed, view}) {
      if (!toggle) continue;
      if (auto* button = toggle->GetComponent<stage::Button>()) button->SetInteractable(false);
      if (auto* value = toggle->GetComponent<stage::Toggle>()) value->SetInteractable(false);
    }
  }, level.Life());
}

// The effects are built before the controller exists, so their pointers are handed over in this
// separate step.
void PlaceBattleEffects(const BattleEffects& effects, Varnhold::UI::LevelScene& level) {
  level.blinkBlood = effects.blinkBlood;
  level.waveAttack = effects.waveAttack;
}

// The free-gems tile pauses the battle for its video and offers; a battle that has ended meanwhile
// stays paused.
std::function<void(bool)> PauseUnlessEnded(Varnhold::UI::LevelScene& level) {
  const stage::Handle<Varnhold::UI::LevelScene> scene(&level);
  return [scene](bool pause) {
    // Only the release is conditional: once GetIsEnd() is true, a call with true still pauses,
    // while a call with false is dropped.
    if (scene && (pause || !scene->GetIsEnd())) scene->SetPause(pause);
  };
}

}  // namespace

void BuildLevelScene(stage::Scene& scene) {
  // The lambda settles only the controller's class, here the plain LevelScene. Everything else is
  // common to the scenes made by the shared builder.
  const LevelSceneWidgets widgets = BuildLevelSceneWith(scene, [](stage::Object& controller) -> Varnhold::UI::LevelScene& {
    return controller.AddComponent<Varnhold::UI::LevelScene>();
  });
  // The campaign battle's own: the lessons and the online battle have no free gems.
  widgets.level.buttonAdsGem =
      &Menu::BuildBattleFreeGemsTile(widgets.hudCanvas, *widgets.dialogCanvas.GetComponent<stage::Canvas>(),
                                     PauseUnlessEnded(widgets.level))
           .GetObject();
  // Runs last because the lessons are given the widgets of a scene that is already bound.
  BuildBattleLessons(scene, widgets);
}

// `addController` is called once, after the HUD and dialogs are made, and must return the level
// component whose fields are then filled. The result holds references into the scene, so it may be
// used only while those objects live.
LevelSceneWidgets BuildLevelSceneWith(stage::Scene& scene, const LevelSceneController& addController) {
  scene.CreateObject("Physics").AddComponent<stage::PhysicsWorld2D>();
  stage::Object& rigObject = scene.CreateObject("CameraRig");
  auto& rig = rigObject.AddComponent<stage::CameraRig>();
  stage::Object& panTarget = scene.CreateObject("PanTarget");
  rig.AddTarget(panTarget, 1.0F, 0.0F);
  // The backgrounds' ground line (their local y 0) runs under the battlefield's lanes, which
  // the level scene raises above the screen's lower edge.
  const stage::Camera2D* camera = stage::CameraRig::MainCamera();
  // Without a main camera a half height of 5 is assumed, so the background can still be placed.
  const float halfHeight = camera != nullptr ? camera->OrthographicSize() : 5.0F;
  stage::Object& background = scene.CreateObject("Background");
  // Counts up from the screen's lower edge, which lies at minus the half height. With a half
  // height of 5 the root's y is kBattlefieldRaise - 2.4, from -5 + 2.6 plus the raise.
  background.GetTransform().SetPosition({0.0F, -halfHeight + Varnhold::UI::LevelScene::kBattlefieldRaise + kLaneGround, 0.0F});
  std::array<stage::Handle<stage::Object>, 4> layers;
  // Index 0 becomes "Layer1" and index 3 "Layer4". The parents are all made here, and the level
  // scene receives them in this order.
  for (std::size_t i = 0; i < layers.size(); ++i) layers[i] = &background.AddChild("Layer" + std::to_string(i + 1));

  stage::Object& hudCanvas = scene.CreateObject("HudCanvas");
  Art::MakeCanvas(hudCanvas, Launch::kScreenSortOrder);
  BuildClouds(hudCanvas);
  const BattleEffects effects = BuildBattleEffects(hudCanvas);
  const HudWidgets hud = BuildHud(hudCanvas);
  const BoosterBar boosterBar = BuildBoosterBar(hudCanvas, kBoosterBarPlace);
  const BattleOffers offers = BuildBattleOffers(hudCanvas);
  stage::Object& dialogs = scene.CreateObject("CanvasDialog");
  Art::MakeCanvas(dialogs, kDialogSortOrder);
  // Under the dialogs, so the messages it raises show over it.
  stage::Object& shopScreen = scene.CreateObject("BoosterShop");
  Art::MakeCanvas(shopScreen, kBoosterShopSortOrder);
  Varnhold::UI::ShopBooster& shop = Menu::BuildBattleBoosterPanel(shopScreen);
  // The shop is built ahead of time, so the boosters can be given its panel below, and stays
  // hidden until it is activated.
  shopScreen.SetActive(false);

  stage::Object& controller = scene.CreateObject("LevelScene");
  controller.AddComponent<Varnhold::Scene::SceneLevel>();
  Varnhold::UI::LevelScene& level = addController(controller);
  // The fields are filled before the binding calls further down, because BindBattleControls works
  // on the level's own list of create buttons.
  level.backgroundLayers = layers;
  level.cameraRig = &rig;
  level.PanTarget = &panTarget;
  level.createButtons = hud.createButtons;
  level.goldBar = hud.goldBar;
  level.soldierCount = hud.soldierCount;
  level.canvasDialog = &dialogs;
  level.adSoldiersButton = &offers.adSoldiers;
  level.reforcementButton = &offers.reinforcements;
  BindCreateButtons(hud, level);
  BindCommandButtons(hud, level);
  // Quitting destroys the banner's object, so it is not the controller's.
  level.gameplayBanner = &controller.AddChild("GameplayBanner").AddComponent<Varnhold::UI::GameplayBanner>();
  // The boosters share the controller's object and reach the level, the bar and the shop through
  // the pointers set here, so all of these must have been built by now.
  auto& boosters = controller.AddComponent<Varnhold::UI::BattleBoosters>();
  boosters.levelScene = &level;
  boosters.boosterContainer = &boosterBar.bar;
  boosters.recommendBooster = &boosterBar.recommend;
  boosters.shopBooster = &shop;
  const BattleControls controls = BuildBattleControls(hudCanvas);
  BindBattleControls(controls, level);
  PlaceBattleEffects(effects, level);
  return {level, hudCanvas, dialogs, hud, boosterBar, controls};
}

}  // namespace Content::Battle
