#include "Varnhold/UI/Battle/BattleBoosters.h"

#include "Engine/Manager/IEntityManager.h"
#include "Engine/Strategy/Booster/IBoosterManager.h"
#include "Varnhold/Manager/PlayerData/BoosterStoreManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Recommend/RecommendBooster.h"
#include "Varnhold/UI/Battle/BoosterContainer.h"
#include "Varnhold/UI/Battle/LevelScene.h"
#include "Varnhold/UI/Battle/LevelView.h"
#include "stage/core/Time.h"

namespace Varnhold::UI {

using Manager::ServiceLocator;

namespace {

Engine::Manager::IEntityManager* WorldOf(const stage::Handle<LevelScene>& scene) {
  LevelView* view = scene ? scene->GetLevelView() : nullptr;
  return view != nullptr ? view->entityManager() : nullptr;
}

}  // namespace

void BattleBoosters::OnStart() {
  if (LevelScene* scene = levelScene.Get()) {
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
  linked_ = true;
  bar->SetButtonsWithLevel(scene->Level());
  const stage::Handle<LevelScene> sceneHandle = levelScene;
  BoosterContainer::Battle battle;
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
  process_ = scene->EventBoosterProcess.Connect(
      [barHandle = boosterContainer](Engine::Strategy::BoosterType type, float value) {
        if (barHandle) barHandle->UpdateProcess(type, value);
      },
      Life());
  bar->UpdateBoosterValue();

  Recommend::RecommendBooster* recommend = recommendBooster.Get();
  if (recommend == nullptr || world->GoldManager() == nullptr || world->LevelManager() == nullptr) return;
  const bool tips = ServiceLocator::HasService<Manager::BoosterStoreManager>() &&
                    ServiceLocator::Resolve<Manager::BoosterStoreManager>().EnableRecommend();
  recommend->Init(*world->GoldManager(), *world->LevelManager(), tips);
}

void BattleBoosters::OnUpdate() {
  LevelScene* scene = levelScene.Get();
  Recommend::RecommendBooster* recommend = recommendBooster.Get();
  if (!linked_ || scene == nullptr || recommend == nullptr) return;
  if (scene->GetIsEnd() && !ended_) {
    ended_ = true;
    recommend->SetEnable(false);
  }
  const bool paused = scene->Pause();
  if (paused && !wasPaused_) recommend->HideRecommend();
  if (!paused && wasPaused_ && !ended_ && ServiceLocator::HasService<Manager::BoosterStoreManager>()) {
    // The pause dialog may have switched the tips on or off.
    recommend->SetEnable(ServiceLocator::Resolve<Manager::BoosterStoreManager>().EnableRecommend());
  }
  wasPaused_ = paused;
  if (!paused) recommend->Step(static_cast<float>(stage::Time::DeltaTime()));
}

}  // namespace Varnhold::UI
