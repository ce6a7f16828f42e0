/*
 * Turns one reported battle result into a chain of steps: result banner, pause, interstitial, then
 * the result dialog, whose buttons lead to GoToMainMenu or OnRestart. A step usually starts the
 * next from a callback, by which time the scene may be gone, so callbacks that call back into the
 * scene carry its Liveness and test it first. Coins and level progress are settled through
 * services as the result dialog is prepared, before the player presses anything. Restarting and
 * quitting take a separate path through AfterWaiting.
 */
#include "Varnhold/UI/Battle/LevelSceneEnd.h"

#include <algorithm>
#include <utility>

#include "Varnhold/Analytics/AnalyticsController.h"
#include "Varnhold/Analytics/GameplayStatistical.h"
#include "Varnhold/Analytics/Time.h"
#include "Varnhold/Dialog/Battle/BattleMessage.h"
#include "Varnhold/Dialog/Battle/DialogDefeated.h"
#include "Varnhold/Dialog/Battle/DialogDefeatedAnim.h"
#include "Varnhold/Dialog/Battle/DialogVictory.h"
#include "Varnhold/Dialog/Battle/DialogVictoryAnim.h"
#include "Varnhold/Dialog/Common/DialogWaiting.h"
#include "Varnhold/Manager/Ads/AdsContoller.h"
#include "Varnhold/Manager/PlayerData/BonusManager.h"
#include "Varnhold/Manager/PlayerData/GameDifficultManager.h"
#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "Varnhold/Manager/PlayerRecord/ModuleTracking.h"
#include "Varnhold/Manager/Scenes/Loading.h"
#include "Varnhold/Manager/Scenes/SceneLoader.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Scene/Menu/MainMenu.h"
#include "Varnhold/Scene/Upgrade/UpgradeScene.h"
#include "Varnhold/UI/Menu/GemBar.h"
#include "Varnhold/Utils/TaskExtensions.h"
#include "stage/base/Log.h"
#include "stage/core/Time.h"

namespace Varnhold::UI {
namespace {

using Manager::ServiceLocator;

// Resolved on each use and not kept, so a callback that runs after a scene change holds no
// reference from the old battle.
Manager::StoreManager& Store() { return ServiceLocator::Resolve<Manager::StoreManager>(); }
Manager::LevelStoreManager& Levels() { return ServiceLocator::Resolve<Manager::LevelStoreManager>(); }
Analytics::AnalyticsController& Analytics() { return Analytics::AnalyticsController::GetInstance(); }

// The difficulty service is optional: without it the result simply goes unrecorded.
void TellDifficulty(bool win) {
  if (!ServiceLocator::HasService<Manager::GameDifficultManager>()) return;
  auto& difficulty = ServiceLocator::Resolve<Manager::GameDifficultManager>();
  if (win) {
    difficulty.OnVictory();
  } else {
    difficulty.OnDefeated();
  }
}

// The arrival flags are set on the loaded screen before its start hook runs; only values travel.
stage::Task<void> OpenUpgradeScene() {
  const stage::Handle<Scene::UpgradeScene> scene =
      co_await ServiceLocator::Resolve<Manager::SceneLoader>().LoadScene<Scene::UpgradeScene>(
          LevelSceneEnd::kUpgradeScene);
  if (scene) scene->SetWillShowPopup(true);
}

stage::Task<void> OpenMainMenu(bool isTutorial, bool showTutorialUpgrade) {
  const stage::Handle<Scene::MainMenu> menu =
      co_await ServiceLocator::Resolve<Manager::SceneLoader>().LoadScene<Scene::MainMenu>(LevelSceneEnd::kMainMenuScene);
  if (!menu) co_return;
  // Both flags are cleared first, so at most one of them ends up set. isTutorial outranks
  // showTutorialUpgrade: a win on level 1 arrives here as (false, true) and sets the tutorial
  // upgrade, a win on level 2 as (false, false) and sets the popup.
  menu->SetWillShowTutorialUpgrade(false);
  menu->SetWillShowPopup(false);
  if (isTutorial) {
    menu->SetReturnFromOther(true);
  } else if (showTutorialUpgrade) {
    menu->SetWillShowTutorialUpgrade(true);
  } else {
    menu->SetWillShowPopup(true);
  }
}

}  // namespace

void LevelSceneEnd::OnLevelCompleted(bool win) {
  if (completed_) {
    stage::Log::Info("LevelScene: the battle has already ended; a later result is ignored");
    return;
  }
  // Latched before OnBattleEnded, so a second result raised from inside that call already returns
  // above.
  completed_ = true;
  OnBattleEnded(win);
  Dialog::PlayBattleSound(win ? Manager::Audio::Victory : Manager::Audio::Defeated);
  // Serves both as the banner's hide callback and as a direct call when there is no banner. The
  // scene's life is captured now, while the scene surely exists.
  const auto afterAnimation = [this, life = SceneLife(), win] {
    if (!life.Alive()) return;
    SetPause(true);
    Manager::AdsContoller::GetInstance().ShowEndGameInterstitial(
        kPlaying,
        [this, life, win] {
          // Tested again because the scene can go away while the interstitial is up.
          if (life.Alive()) ShowDialogLevelComplete(win);
        },
        win);
  };
  stage::Canvas* canvas = ResultCanvas();
  Dialog::DialogBase* animation = nullptr;
  if (canvas != nullptr) {
    // The casts give both branches one type; the conditional operator can't combine pointers to
    // two different derived classes.
    animation = win ? static_cast<Dialog::DialogBase*>(Dialog::DialogVictoryAnim::Create())
                    : static_cast<Dialog::DialogBase*>(Dialog::DialogDefeatedAnim::Create());
  }
  // Without a canvas or a banner no hide event would ever come, so the chain goes on at once.
  if (animation == nullptr) {
    afterAnimation();
    return;
  }
  animation->AddDidHide(afterAnimation);
  animation->Show(*canvas);
}

void LevelSceneEnd::ShowDialogLevelComplete(bool win) {
  // A defeat bonus not called in during this battle lapses.
  auto& bonuses = ServiceLocator::Resolve<Manager::BonusManager>();
  bonuses.SetBonusDamage(0);
  bonuses.SetBonusGiant(0);
  bonuses.SetBonusHealer(0);
  bonuses.SetBonusSwordman(0);
  // Read before ShowVictory calls FinishLevel, so the reward is taken from the level progress as
  // it stood during the battle.
  const std::int32_t coins = Levels().GetBonusCoins(win);
  if (coins > 0) {
    Store().SetCoins(Store().Coins() + coins);
    Analytics().TrackEventSoftCurrency(kPlaying, std::to_string(Analytics::Time::Milliseconds()), "sink_free",
                                       "source_coin", coins, "complete_level_soft_currency");
  }
  HideReinforcementButton();
  // Also read ahead of FinishLevel; the tracking, the progress and the level 1 test in ShowVictory
  // all use this one value.
  const std::int32_t level = Levels().GetLastLevel();
  if (win) {
    ShowVictory(level, coins);
  } else {
    ShowDefeat(level);
  }
}

void LevelSceneEnd::ShowVictory(std::int32_t level, std::int32_t coins) {
  Analytics::GameplayStatistical::OnGameOver(kPlaying, "play_completed");
  if (!Levels().IsPlayingTutorial()) {
    const auto& tracking = Manager::Module::Tracking();
    // The ranges overlap: level 7 sends both conversions, level 50 only the second, level 101
    // neither.
    if (level >= 1 && level <= 10) tracking.TrackConversionCompleteLvN(level);
    if (level <= 100) tracking.TrackConversionCompleteLevelN(level);
  }
  // Done before the dialog is created, so progress counts even if no dialog can be shown.
  Levels().FinishLevel(level);
  const auto next = [this, life = SceneLife(), level] {
    if (life.Alive()) GoToMainMenu(Dialog::DialogVictory::kScreen, "Next Button", false, false, level == 1);
  };
  stage::Canvas* canvas = ResultCanvas();
  Dialog::DialogVictory* victory = canvas != nullptr ? Dialog::DialogVictory::Create() : nullptr;
  if (victory == nullptr) {
    stage::Log::Error("LevelScene: no victory dialog to show");
  } else {
    victory->nextLevelCallback = next;
    victory->UpdateInfo(coins, BattleStartSeconds());
    victory->Show(*canvas);
  }
  Dialog::PlayBattleSound(Manager::Audio::PopupWin);
  TellDifficulty(true);
}

void LevelSceneEnd::ShowDefeat(std::int32_t level) {
  Store().SetIsHadDefeated(true);
  Analytics::GameplayStatistical::OnGameOver(kPlaying, "play_fail");
  const stage::Liveness life = SceneLife();
  // Builds one callback per exit button. buttonName is kept as a bare pointer until the click, so
  // pass string literals only.
  const auto leave = [this, life](const char* buttonName, bool showUpgrade, bool showTutorialUpgrade) {
    return [this, life, buttonName, showUpgrade, showTutorialUpgrade] {
      if (life.Alive()) GoToMainMenu(Dialog::DialogDefeated::kScreen, buttonName, false, showUpgrade, showTutorialUpgrade);
    };
  };
  stage::Canvas* canvas = ResultCanvas();
  Dialog::DialogDefeated* defeat = canvas != nullptr ? Dialog::DialogDefeated::Create() : nullptr;
  if (defeat == nullptr) {
    stage::Log::Error("LevelScene: no defeat dialog to show");
  } else {
    defeat->SetButtonHome(level);
    defeat->SetOnRetryCallback([this, life] {
      if (!life.Alive()) return;
      Analytics().TrackEventClick(Dialog::DialogDefeated::kScreen, "Restart Button");
      OnRestart();
    });
    defeat->SetUpgradeCallback(leave("Upgrade Button", true, false));
    defeat->SetHomeCallback(leave("Home Button", false, true));
    defeat->ShowCanvasDefeated(*canvas);
  }
  Dialog::PlayBattleSound(Manager::Audio::PopupDefeated);
  TellDifficulty(false);
}

void LevelSceneEnd::GoToMainMenu(const std::string& category, const std::string& buttonName, bool isTutorial,
                                 bool showUpgrade, bool showTutorialUpgrade) {
  Analytics().TrackEventClick(category, buttonName);
  // showUpgrade outranks the other two flags, which the upgrade screen never receives. The loading
  // task is not awaited; its arguments are taken by value and so outlive this call.
  if (showUpgrade) {
    Utils::TaskExtensions::Forget(OpenUpgradeScene());
  } else {
    Utils::TaskExtensions::Forget(OpenMainMenu(isTutorial, showTutorialUpgrade));
  }
}

void LevelSceneEnd::OnRestart() {
  SetPause(true);
  // Read once and passed along by value, so the amount charged later is the amount checked here.
  const std::int32_t cost = Levels().GetLevelCost();
  const stage::Liveness life = SceneLife();
  // Only a battle still running is resumed: a finished one waits behind its result dialog.
  const auto resume = [this, life] {
    if (life.Alive() && !completed_) SetPause(false);
  };
  // An exact balance is enough: 50 coins pay a cost of 50 and leave 0.
  if (Store().Coins() < cost) {
    Dialog::ShowBattleMessage(ResultCanvas(), "not_enough_coins", [this, life, resume] {
      if (!life.Alive()) return;
      // Fetched anew when the message calls back, since the canvas may have changed since the
      // restart was asked for.
      stage::Canvas* canvas = ResultCanvas();
      // The shop cannot open before its unlock level; the battle goes on rather than staying
      // paused with nothing on screen.
      if (canvas == nullptr || !GemBar::ShopUnlocked()) {
        resume();
        return;
      }
      GemBar::OpenShopCoins(kPlaying, *canvas, resume);
    });
    return;
  }
  // From here on only the cost is captured, because the last callback runs when this scene has
  // been replaced.
  AfterWaiting([cost] {
    Manager::AdsContoller::GetInstance().ShowStartGameInterstitial(kPlaying, [cost] {
      Manager::Loading* overlay = ServiceLocator::Resolve<Manager::SceneLoader>().Loading();
      if (overlay == nullptr) {
        stage::Log::Error("LevelScene: no loading overlay to open the new battle");
        return;
      }
      overlay->ShowBeforeScene(kLevelScene, [cost] { GoToLevelScene(cost); });
    });
  });
}

void LevelSceneEnd::GoToLevelScene(std::int32_t cost) {
  // The time scale is global and outlasts the scene, so it is reset or the new battle would
  // inherit the old one's.
  stage::Time::SetTimeScale(1.0);
  auto& store = Store();
  // The balance is read again and may have dropped since the check: 30 coins against a cost of 50
  // give 0, not -20.
  store.SetCoins(std::max(0, store.Coins() - cost));
}

// Quitting bypasses OnLevelCompleted, so no coins are paid, no level is finished and completed_
// stays as it was.
void LevelSceneEnd::OnQuit() {
  DestroyGameplayBanner();
  AfterWaiting([this, life = SceneLife()] {
    Manager::AdsContoller::GetInstance().ShowEndGameInterstitial(
        kPlaying,
        [this, life] {
          if (life.Alive()) GoToMainMenu("display_pause", "Quit Button", false, false, false);
        },
        false);
  });
}

// `then` may run before this returns, when no dialog can be made, so callers should leave nothing
// to do after the call. Otherwise it is registered ahead of Show, so the shown event can't be
// missed.
void LevelSceneEnd::AfterWaiting(const std::function<void()>& then) {
  stage::Canvas* canvas = ResultCanvas();
  Dialog::DialogWaiting* waiting = canvas != nullptr ? Dialog::DialogWaiting::Create() : nullptr;
  if (waiting == nullptr) {
    then();
    return;
  }
  waiting->OnDidShow(then);
  waiting->Show(*canvas);
}

}  // namespace Varnhold::UI
