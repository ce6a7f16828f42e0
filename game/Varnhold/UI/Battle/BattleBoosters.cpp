/*
 * Connects the booster bar, the tips and the shop panel with the running battle through callbacks
 * that hold handles. The shop is prepared at start, while linking waits for the scene's
 * init-completed action, because the world is reached through the scene's view. From then on taps
 * and shop requests go from the bar to the scene, run progress comes back through the scene's
 * event, and the frame update drives the tips by comparing the pause state with that of the frame
 * before.
 */
#include "Varnhold/UI/Battle/BattleBoosters.h"

#include "Engine/Manager/IEntityManager.h"
#include "Engine/Strategy/Booster/IBoosterManager.h"
#include "Varnhold/Manager/PlayerData/BoosterStoreManager.h"
#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Recommend/RecommendBooster.h"
#include "Varnhold/UI/Battle/BattleNotice.h"
#include "Varnhold/UI/Battle/BoosterContainer.h"
#include "Varnhold/UI/Battle/LevelScene.h"
#include "Varnhold/UI/Battle/LevelView.h"
#include "Varnhold/UI/Menu/ShopBooster.h"
#include "stage/core/Time.h"

namespace Varnhold::UI {

using Manager::ServiceLocator;

namespace {

// Gives null as soon as the scene or its view is absent, so callers need to test one pointer.
Engine::Manager::IEntityManager* WorldOf(const stage::Handle<LevelScene>& scene) {
  LevelView* view = scene ? scene->GetLevelView() : nullptr;
  return view != nullptr ? view->entityManager() : nullptr;
}

}  // namespace

void BattleBoosters::OnStart() {
  InitShop();
  if (LevelScene* scene = levelScene.Get()) {
    // The handle is tested when the action runs, since this widget may be gone before the battle
    // is built.
    scene->AddActionRunOnInitCompleted([handle = stage::Handle<BattleBoosters>(this)] {
      if (handle) handle->Link();
    });
  }
}

void BattleBoosters::Link() {
  LevelScene* scene = levelScene.Get();
  BoosterContainer* bar = boosterContainer.Get();
  Engine::Manager::IEntityManager* world = WorldOf(levelScene);
  if (scene == nullptr || bar == nullptr || world == nullptr) return;
  // Set after the check above, so OnUpdate leaves the tips alone until scene, bar and world have
  // been found.
  linked_ = true;
  bar->SetButtonsWithLevel(scene->Level());
  const stage::Handle<LevelScene> sceneHandle = levelScene;
  BoosterContainer::Battle battle;
  // The world is looked up on each call instead of being captured from Link, so the answer follows
  // the scene's present view and is false when there is none.
  battle.canApply = [sceneHandle](Engine::Strategy::BoosterType type) {
    const Engine::Manager::IEntityManager* current = WorldOf(sceneHandle);
    const auto* boosters = current != nullptr ? current->boosterManager() : nullptr;
    return boosters != nullptr && boosters->GetBooster(type) != nullptr;
  };
  battle.allyControl = [sceneHandle]() -> const Manager::IControlManager* {
    const Engine::Manager::IEntityManager* current = WorldOf(sceneHandle);
    return current != nullptr ? current->ControlManager() : nullptr;
  };
  bar->SetBattle(std::move(battle));
  bar->SetOnBoosterClicked([sceneHandle](Engine::Strategy::BoosterType type) {
    if (sceneHandle) sceneHandle->OnBoosterClicked(type);
  });
  bar->SetOnShopCallback([self = stage::Handle<BattleBoosters>(this)](Engine::Strategy::BoosterType type) {
    if (self) self->OnShopButtonClicked(type);
  });
  process_ = scene->EventBoosterProcess.Connect(
      [barHandle = boosterContainer](Engine::Strategy::BoosterType type, float value) {
        if (barHandle) barHandle->UpdateProcess(type, value);
      },
      Life());
  bar->UpdateBoosterValue();

  Recommend::RecommendBooster* recommend = recommendBooster.Get();
  // The bar is fully linked by now, so leaving here costs the tips and nothing else.
  if (recommend == nullptr || world->GoldManager() == nullptr || world->LevelManager() == nullptr) return;
  const bool tips = ServiceLocator::HasService<Manager::BoosterStoreManager>() &&
                    ServiceLocator::Resolve<Manager::BoosterStoreManager>().EnableRecommend();
  recommend->Init(*world->GoldManager(), *world->LevelManager(), tips);
}

void BattleBoosters::InitShop() {
  ShopBooster* panel = shopBooster.Get();
  const LevelScene* scene = levelScene.Get();
  stage::Object* canvasObject = scene != nullptr ? scene->GetDialogCanvas() : nullptr;
  stage::Canvas* canvas = canvasObject != nullptr ? canvasObject->GetComponent<stage::Canvas>() : nullptr;
  // The panel reads the player's wallet, progress and stock; a scene built before they are up
  // (or without them) keeps the panel hidden.
  if (panel == nullptr || canvas == nullptr || !ServiceLocator::HasService<Manager::StoreManager>() ||
      !ServiceLocator::HasService<Manager::LevelStoreManager>() ||
      !ServiceLocator::HasService<Manager::BoosterStoreManager>()) {
    return;
  }
  ShopBoosterCallback callbacks;
  // The panel's continuation becomes the notice's closing action, so the shop goes on after the
  // message has gone.
  callbacks.OnNotEnoughGems = [dialogs = stage::Handle<stage::Canvas>(canvas)](std::function<void()> then) {
    ShowBattleNotice(dialogs.Get(), "not_enough_gems", std::move(then));
  };
  panel->Initialized(*canvas, std::move(callbacks), false);
  // Reached when the panel, the canvas and all three services were there; until then shop requests
  // are ignored.
  shopReady_ = true;
}

void BattleBoosters::OnShopButtonClicked(Engine::Strategy::BoosterType type) {
  LevelScene* scene = levelScene.Get();
  ShopBooster* panel = shopBooster.Get();
  // Must stand before the pause: the resume lies in the panel's closing callback, which would not
  // come without a prepared panel.
  if (scene == nullptr || panel == nullptr || !shopReady_) return;
  scene->SetPause(true);
  scene->SwitchGameplayBanner(false);
  panel->GoToTab(type);
  panel->FadeIn(
      [shown = shopBooster, type] {
        if (shown) shown->OnBoosterClicked(type);
      },
      [self = stage::Handle<BattleBoosters>(this)] {
        if (!self) return;
        if (BoosterContainer* bar = self->boosterContainer.Get()) bar->UpdateBoosterValue();
        if (LevelScene* battle = self->levelScene.Get()) {
          battle->SetPause(false);
          battle->SwitchGameplayBanner(true);
        }
      });
}

void BattleBoosters::OnUpdate() {
  LevelScene* scene = levelScene.Get();
  Recommend::RecommendBooster* recommend = recommendBooster.Get();
  if (!linked_ || scene == nullptr || recommend == nullptr) return;
  // The flag lets the tips be switched off once at the battle's end and keeps a later resume from
  // switching them on again.
  if (scene->GetIsEnd() && !ended_) {
    ended_ = true;
    recommend->SetEnable(false);
  }
  const bool paused = scene->Pause();
  // Acts on the frame in which the pause begins, not on each paused frame.
  if (paused && !wasPaused_) recommend->HideRecommend();
  if (!paused && wasPaused_ && !ended_ && ServiceLocator::HasService<Manager::BoosterStoreManager>()) {
    // The pause dialog may have switched the tips on or off.
    recommend->SetEnable(ServiceLocator::Resolve<Manager::BoosterStoreManager>().EnableRecommend());
  }
  // The flag starts as true, so the first running frame counts as a resume and reads the tips
  // setting.
  wasPaused_ = paused;
  if (!paused) recommend->Step(static_cast<float>(stage::Time::DeltaTime()));
}

}  // namespace Varnhold::UI
