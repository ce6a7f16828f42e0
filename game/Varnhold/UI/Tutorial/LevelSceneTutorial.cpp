/*
 * Runs the tutorial battle from scene creation to the reward. OnCreate raises the playing-tutorial
 * flag that OnDestroy lowers, LoadLevel puts the battlefield down before the scene callbacks are
 * set up, and OnShowDialogBeginGame hands control to the lesson. A confirmed skip and a quit both
 * go through ShowDialogLevelComplete, where finished_ turns true once and guards the reward, the
 * analytics and the dialog. Dialog callbacks carry a Liveness token, so an answer that comes after
 * the scene is gone does nothing.
 */
#include "Varnhold/UI/Tutorial/LevelSceneTutorial.h"

#include "Content/Battle/Battlefield.h"
#include "Varnhold/Analytics/AnalyticsController.h"
#include "Varnhold/Analytics/GameplayStatistical.h"
#include "Varnhold/Analytics/Time.h"
#include "Varnhold/Dialog/Battle/BattleMessage.h"
#include "Varnhold/Dialog/Battle/DialogSkipTutorial.h"
#include "Varnhold/Dialog/Battle/DialogVictoryTutorial.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/PlayerData/BonusManager.h"
#include "Varnhold/Manager/PlayerData/BoosterStoreManager.h"
#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "Varnhold/Manager/PlayerRecord/ModuleTracking.h"
#include "Varnhold/Manager/Scenes/PrefabManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/UI/Battle/BoosterContainer.h"
#include "Varnhold/UI/Tutorial/TutorialLevel1.h"
#include "stage/base/Liveness.h"
#include "stage/base/Log.h"
#include "stage/core/Templates.h"
#include "stage/ui/Canvas.h"

namespace Varnhold::UI {
namespace {

using Manager::ServiceLocator;

// Gives null for a service that is not registered, so the caller can leave that step out.
// ShowDialogLevelComplete calls Resolve directly instead and therefore needs its three services
// registered.
template <typename T>
T* Optional() {
  return ServiceLocator::HasService<T>() ? &ServiceLocator::Resolve<T>() : nullptr;
}

Analytics::AnalyticsController& Analytics() { return Analytics::AnalyticsController::GetInstance(); }

// The template held by the prefab manager comes first; it is loaded by path only when the manager
// is not registered or its handle is empty. The result may be null, which LoadLevel checks before
// it dereferences it.
const stage::Object* TutorialBattlefield() {
  if (auto* prefabs = Optional<Manager::PrefabManager>(); prefabs != nullptr && prefabs->LevelTutorial) {
    return prefabs->LevelTutorial.Get();
  }
  return stage::Templates::Load(Content::kLevelTutorialTemplate);
}

}  // namespace

void LevelSceneTutorial::OnCreate() {
  LevelScene::OnCreate();
  if (auto* levels = Optional<Manager::LevelStoreManager>()) levels->SetIsPlayingTutorial(true);
}

void LevelSceneTutorial::OnStart() {
  LevelScene::OnStart();
  if (auto* boosters = Optional<Manager::BoosterStoreManager>()) {
    boosters->AddBooster(Engine::Strategy::BoosterType::MinerHarder);
    boosters->AddBooster(Engine::Strategy::BoosterType::SwordRage);
  }
  if (BoosterContainer* bar = boosterContainer.Get()) {
    bar->GetObject().SetActive(false);
    // Refreshed after the two grants above, so a count taken from the store already includes them.
    bar->UpdateBoosterValue();
  }
}

void LevelSceneTutorial::LoadLevel() {
  SetLevel(0);
  SetLevelMode(Engine::Manager::LevelMode::Dual);
  const stage::Object* battlefield = TutorialBattlefield();
  // Returning here also leaves out SetUpSceneCallBack, so the callbacks are not set up for a
  // battle that has no field.
  if (battlefield == nullptr) {
    stage::Log::Error("The tutorial battlefield template is missing");
    return;
  }
  PlaceBattlefield(*battlefield);
  SetUpSceneCallBack();
}

void LevelSceneTutorial::OnShowDialogBeginGame() {
  if (auto* audio = Audio()) audio->ChangeMusic(Manager::Audio::PlayingDual);
  // With a lesson, the pause is left to its welcome step, which lifts it after the tap; without
  // one it is lifted here at once.
  if (TutorialLevel1* lesson = m_TutorialLevel1.Get()) {
    lesson->Play();
  } else {
    SetPause(false);
  }
}

void LevelSceneTutorial::OnSkip(const std::string& category) {
  // A late tap after the end must neither count as a click nor put a question over the completed
  // dialog.
  if (finished_) return;
  Analytics().TrackEventClick(category, "Skip Button");
  // Each way on from here has to settle this pause: a missing dialog or a No lifts it, while a Yes
  // leaves it on for the completed dialog.
  SetPause(true);
  stage::Canvas* canvas = ResultCanvas();
  // The canvas is tested first, so no dialog is created that could not be shown.
  Dialog::DialogSkipTutorial* question = canvas != nullptr ? Dialog::DialogSkipTutorial::Create() : nullptr;
  if (question == nullptr) {
    // Nothing could answer the question: the lesson goes on.
    SetPause(false);
    return;
  }
  const stage::Liveness life = Life();
  question->SetYesNoClicked(
      [this, life] {
        if (life.Alive()) OnSkipAnswered(true);
      },
      [this, life] {
        if (life.Alive()) OnSkipAnswered(false);
      });
  question->Show(*canvas);
}

// A Yes is passed on as a win, but Completed() keeps a mere skip out of the conversion tracking.
// The battle may have ended while the question was open, and a No must then not set it running
// again.
void LevelSceneTutorial::OnSkipAnswered(bool yes) {
  if (yes) {
    ShowDialogLevelComplete(true);
  } else if (!finished_) {
    SetPause(false);
  }
}

void LevelSceneTutorial::OnQuit() {
  SetPause(true);
  Analytics().TrackEventClick("display_pause", "Quit Button");
  // Passing false leaves out the conversion and changes the dialog's header; the gems are paid
  // just as for a win.
  ShowDialogLevelComplete(false);
}

void LevelSceneTutorial::ShowDialogLevelComplete(bool win) {
  // Skip, quit, win and loss all lead here, some more than once (quit after the dialog): the
  // reward is paid once.
  if (finished_) return;
  // Set before the work below, so a call that comes back in while it runs returns at once. The
  // skip answer and the lesson's welcome step read it too, and leave the pause alone once it is
  // true.
  finished_ = true;
  // Reached from the end of the battle itself, not from a skip.
  if (win && Completed()) Manager::Module::Tracking().TrackConversionTutorialCompleted();
  auto& bonuses = ServiceLocator::Resolve<Manager::BonusManager>();
  // Cleared so that no damage, giant or healer bonus from this battle stays in the manager after
  // it.
  bonuses.SetBonusDamage(0);
  bonuses.SetBonusGiant(0);
  bonuses.SetBonusHealer(0);
  if (TutorialLevel1* lesson = m_TutorialLevel1.Get()) lesson->HideAllWidget();
  auto& levels = ServiceLocator::Resolve<Manager::LevelStoreManager>();
  auto& wallet = ServiceLocator::Resolve<Manager::StoreManager>();
  const std::int32_t gems = levels.GetTutorialBonusGems();
  // SetGems takes the new total, not the difference: with 30 gems held and a bonus of 20 it is
  // given 50. The payment comes before the dialog is created, so a missing dialog does not cost
  // the player the gems.
  wallet.SetGems(wallet.Gems() + gems);
  Analytics().TrackEventSoftCurrency(kCompletedScreen, std::to_string(Analytics::Time::Milliseconds()), "sink_free",
                                     "source_gem", gems, "complete_tutorial_soft_currency");
  Analytics::GameplayStatistical::OnGameOver(kPlaying, "play_completed");
  stage::Canvas* canvas = ResultCanvas();
  Dialog::DialogVictoryTutorial* dialog = canvas != nullptr ? Dialog::DialogVictoryTutorial::Create() : nullptr;
  if (dialog == nullptr) {
    stage::Log::Error("LevelSceneTutorial: no completed dialog to show");
    return;
  }
  dialog->SetOnNextLevelCallback([this, life = Life()] {
    if (life.Alive()) GoToMainMenu(kCompletedScreen, "Next Button", true, false, false);
  });
  if (!win) dialog->SetHeaderReward();
  dialog->Show(*canvas);
  Dialog::PlayBattleSound(Manager::Audio::PopupWin);
}

void LevelSceneTutorial::OnDestroy() {
  LevelScene::OnDestroy();
  // Looked up again rather than kept from OnCreate, and left out when the service is no longer
  // registered.
  if (auto* levels = Optional<Manager::LevelStoreManager>()) levels->SetIsPlayingTutorial(false);
}

}  // namespace Varnhold::UI
