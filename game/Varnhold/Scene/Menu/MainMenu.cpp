/*
 * Runs the main menu: it sets up the booster panel, chooses which dialogs open on arrival and
 * leads on to the battle, tutorial or upgrade scene. OnStart initialises the panel with callbacks
 * into this class, then works through rating, gifts and troop unlock. GoToPlay fixes the level
 * cost, passes through the interstitial and ends in LoadLevelScene, whose operation OnUpdate
 * watches for failure. Callbacks that can outlive the menu hold a handle and test it, and session
 * flags in the store limit how often rating and hourly popups appear.
 */
#include "Varnhold/Scene/Menu/MainMenu.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Varnhold/Dialog/DialogNotEnough.h"
#include "Varnhold/Dialog/DialogRate.h"
#include "Varnhold/Dialog/Battle/DialogNewTroop.h"
#include "Varnhold/Dialog/Menu/DialogLangue.h"
#include "Varnhold/Manager/Ads/AdsContoller.h"
#include "Varnhold/Manager/Ads/AdsManager.h"
#include "Varnhold/Manager/Audio/Audio.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/Config/ConfigManager.h"
#include "Varnhold/Manager/Platform/InAppUpdate.h"
#include "Varnhold/Manager/PlayerData/BoosterStoreManager.h"
#include "Varnhold/Manager/PlayerData/HourlyDataManager.h"
#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "Varnhold/Manager/PlayerData/Record.h"
#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "Varnhold/Manager/PlayerData/UpgradeManager.h"
#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "Varnhold/Manager/Scenes/Loading.h"
#include "Varnhold/Manager/Scenes/SceneLoader.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Manager/Storage/SaveKeys.h"
#include "Varnhold/Scene/Menu/UpgradeSceneArrival.h"
#include "Varnhold/UI/Menu/MenuDialogs.h"
#include "Varnhold/Utils/TaskExtensions.h"
#include "stage/base/Log.h"
#include "stage/core/Application.h"
#include "stage/core/Object.h"
#include "stage/locale/Localization.h"

namespace Varnhold::Scene {
namespace {

using Engine::Entities::EntityType;
using Engine::Strategy::BoosterType;
using Manager::ServiceLocator;

Manager::StoreManager& Store() { return ServiceLocator::Resolve<Manager::StoreManager>(); }
Manager::LevelStoreManager& Levels() { return ServiceLocator::Resolve<Manager::LevelStoreManager>(); }
Manager::AudioManager& Audio() { return ServiceLocator::Resolve<Manager::AudioManager>(); }

// Null while no SceneLoader is registered, so callers test the result before using it.
Manager::Loading* Overlay() {
  return ServiceLocator::HasService<Manager::SceneLoader>() ? ServiceLocator::Resolve<Manager::SceneLoader>().Loading()
                                                            : nullptr;
}

// Coins never go below zero, even if the cost has changed since it was checked.
void ChargeLevelCost(std::int32_t cost) {
  auto& store = Store();
  // With 30 coins and a cost of 50 the difference is -20, and 0 is stored.
  store.SetCoins(std::max(0, store.Coins() - cost));
}

// A free function that uses nothing of the menu, since the menu may be gone by the time the load
// finishes. An empty handle ends it without a hint. Otherwise the tutorial takes precedence, and
// the hand is shown only to a player who has had the tutorial but not the hand.
stage::Task<void> OpenUpgradeScene() {
  const stage::Handle<UpgradeSceneArrival> scene =
      co_await ServiceLocator::Resolve<Manager::SceneLoader>().LoadScene<UpgradeSceneArrival>(MainMenu::kUpgradeScene);
  if (!scene) co_return;
  auto& store = Store();
  if (!store.IsHadTutorialUpgrade()) {
    scene->ShowTutorialUpgrade();
  } else if (!store.IsHadShowHand()) {
    scene->ShowHandOnPlay();
  }
}

}  // namespace

// The three signals belong to objects outside this scene. Each connection is tied to Life() and
// its handler tests the handle as well; OnDestroy disconnects them explicitly.
void MainMenu::OnCreate() {
  auto& update = Manager::InAppUpdate::Current();
  const stage::Handle<MainMenu> self(this);
  updateAvailable_ = update.UpdateAvailable.Connect(
      [self](std::int32_t version) {
        if (self) self->OnUpdateAvailable(version);
      },
      Life());
  updateDownloaded_ = update.UpdateDownloaded.Connect(
      [self] {
        if (self) self->OnUpdateDownloaded();
      },
      Life());
  langueChanged_ = Dialog::DialogLangue::EventLangueChanged.Connect(
      [self] {
        if (self && self->langueFlag) self->langueFlag->SetSprite(GetFlagSprite());
      },
      Life());
}

void MainMenu::OnDestroy() {
  if (shopBooster) shopBooster->Destroy();
  updateAvailable_.Disconnect();
  updateDownloaded_.Disconnect();
  langueChanged_.Disconnect();
}

// Wraps member functions so that a call after the menu is destroyed does nothing. The list below
// is positional: the first five entries share one signature and the last two another, so swapping
// gems and coins would still compile and open the wrong message.
UI::ShopBoosterCallback MainMenu::PanelCallbacks() {
  const stage::Handle<MainMenu> self(this);
  const auto call = [self](void (MainMenu::*operation)()) {
    return [self, operation] {
      if (self) (self.Get()->*operation)();
    };
  };
  const auto notEnough = [self](void (MainMenu::*operation)(std::function<void()>)) {
    return [self, operation](std::function<void()> action) {
      if (self) (self.Get()->*operation)(std::move(action));
    };
  };
  return {call(&MainMenu::GoToPlay),
          call(&MainMenu::GoToUpgrade),
          call(&MainMenu::ShowHourlyGiftDialog),
          call(&MainMenu::ShowSubscriptionGiftDialog),
          call(&MainMenu::ShowShopDialog),
          notEnough(&MainMenu::OnNotEnoughGems),
          notEnough(&MainMenu::OnNotEnoughCoins)};
}

void MainMenu::OnStart() {
  if (auto* overlay = Overlay()) overlay->Hide();
  if (Manager::Record::Tutorial2BoosterMineHarderRetrack() > 0) {
    Manager::Record::SetTutorial2BoosterMineHarderRetrack(0);
    ServiceLocator::Resolve<Manager::BoosterStoreManager>().TakeBooster(BoosterType::MinerHarder);
  }
  Init();
  Manager::Module::Tracking().TrackConversion("conversion_scene_menu");
  // Everything below needs both the panel and the canvas; without them the menu keeps its music
  // but opens no dialogs.
  if (!shopBooster || !canvasDialog) {
    stage::Log::Error("MainMenu: the scene has no booster panel or dialog canvas");
    return;
  }
  // The panel receives its canvas and callbacks before it is asked to show a tab or a hand.
  shopBooster->Initialized(*canvasDialog, PanelCallbacks(), true);
  if (willShowTutorialUpgrade_) shopBooster->ShowTutorial();
  BoosterType selected = Levels().NewBoosterUnlock();
  // With no newly unlocked booster, the panel opens on MinerHarder.
  if (selected == BoosterType::Unknown) selected = BoosterType::MinerHarder;
  shopBooster->GoToTab(selected);
  shopBooster->OnBoosterClicked(selected);
  // The upgrade tutorial has the menu to itself: no hand, rating, gift or unlock dialog follows in
  // this start.
  if (willShowTutorialUpgrade_) return;
  shopBooster->ShowHandOnPlay();
  if (CheckToShowRating()) {
    ShowRating();
  } else if (!willShowPopup_) {
    if (!returnFromOther_) ShowSubscriptionThenHourly();
    // Leaves before the unlock check, so a newly unlocked troop stays recorded in the level store
    // and can be announced by a later start.
    return;
  } else if (shopBooster->HasAvailableSubscriptionGift()) {
    ShowSubscriptionGiftDialog();
  }
  CheckToShowDialogUnlock();
}

void MainMenu::OnUpdate() {
  if (levelLoad_ && levelLoad_->Failed()) OnLevelSceneFailed();
}

void MainMenu::Init() { Audio().PlayMusic(Manager::Audio::MenuScene); }

// Despite being const, a true answer is written to the store and uses up this session's rating, so
// call it only when the dialog is to open next. Sessions 1 to 3 qualify. In session 1 the player
// also needs a last level of at least 3 and a win: level 2 is refused there but does not matter in
// session 2.
bool MainMenu::CheckToShowRating() const {
  auto& store = Store();
  if (store.IsHadRating() || store.IsThisSessionHadShowRating() || store.Session() > 3) return false;
  if (store.Session() == 1 && (Levels().GetLastLevel() < 3 || !Levels().HadWiner())) return false;
  store.SetIsThisSessionHadShowRating(true);
  return true;
}

bool MainMenu::CheckToShowHourlyGift() const {
  auto& store = Store();
  const std::int32_t enabled =
      ServiceLocator::Resolve<Manager::ConfigManager>().GetIntFromKeyConfig("option_config_v2", "show_popup_hourly");
  if (enabled != 1 || store.IsThisSessionHadShowHourly() || store.Session() <= 1) return false;
  if (!ServiceLocator::HasService<Manager::HourlyDataManager>()) return false;
  auto& hourly = ServiceLocator::Resolve<Manager::HourlyDataManager>();
  // The saved data is loaded first, because HasReadyReward is asked about it on the next line.
  hourly.GetDataFromSaved();
  if (!hourly.HasReadyReward()) return false;
  // Spent only after all the tests pass, so a reward that is not ready yet can still be offered
  // later in the session.
  store.SetIsThisSessionHadShowHourly(true);
  return true;
}

bool MainMenu::CheckToShowSubscription() const { return shopBooster && shopBooster->HasAvailableSubscriptionGift(); }

void MainMenu::CheckToShowDialogUnlock() {
  auto& levels = Levels();
  const EntityType troop = levels.NewTroopUnlock();
  if (troop == EntityType::Unknown) return;
  ShowDialogNewTroop(troop);
  // Cleared even when the dialog could not be opened, so a troop without a showcase does not raise
  // the same error at the next start.
  levels.SetNewTroopUnlock(EntityType::Unknown);
}

// Returns null when there is no canvas or the dialog could not be created; otherwise the returned
// dialog has already been shown.
Dialog::DialogBase* MainMenu::Open(const std::string& className) {
  if (!canvasDialog) return nullptr;
  Dialog::DialogBase* dialog = UI::CreateDialogByName(className);
  if (dialog != nullptr) dialog->Show(*canvasDialog);
  return dialog;
}

void MainMenu::ShowHourlyGiftDialog() { (void)Open("DialogHourlyReward"); }
void MainMenu::ShowSubscriptionGiftDialog() { (void)Open("DialogSubscriptionGift"); }
void MainMenu::ShowShopDialog() { (void)Open("DialogShop"); }
void MainMenu::OnLangueClicked() {
  if (!canvasDialog) return;
  auto* langue = Dialog::DialogLangue::Create();
  if (langue == nullptr) return;
  langue->Init([self = stage::Handle<MainMenu>(this)] {
    if (self) self->OnLangueChanged();
  });
  langue->Show(*canvasDialog);
}

void MainMenu::ShowDialogNewTroop(EntityType type) {
  Audio().PlaySound(Manager::Audio::PopupWin, nullptr);
  if (!canvasDialog) return;
  auto* troop = Dialog::DialogNewTroop::Create();
  if (troop == nullptr) return;
  try {
    // Init runs before Show, so the failure is caught while the dialog is not yet on the canvas.
    // Other exception types pass through to the caller.
    troop->Init(type);
  } catch (const std::invalid_argument& error) {
    // A kind without a showcase must not leave an empty window over the menu.
    stage::Log::Error(error.what());
    troop->HideImmediately();
    return;
  }
  troop->Show(*canvasDialog);
}

void MainMenu::ShowRating() {
  if (!canvasDialog) return;
  if (auto* rate = Dialog::DialogRate::Create()) rate->Show(*canvasDialog);
}

void MainMenu::ShowSubscriptionThenHourly() {
  if (!canvasDialog) return;
  Dialog::DialogBase* gift = UI::CreateDialogByName("DialogSubscriptionGift");
  if (gift == nullptr) return;
  // The hourly check waits until the gift dialog has closed, because a true answer marks the
  // hourly popup as shown for this session. If the gift dialog cannot be created, the hourly one
  // is not offered here either.
  gift->AddDidHide([self = stage::Handle<MainMenu>(this)] {
    if (self && self->CheckToShowHourlyGift()) self->ShowHourlyGiftDialog();
  });
  gift->Show(*canvasDialog);
}

void MainMenu::OnNotEnough(const std::string& textId, std::function<void()> action) {
  if (!canvasDialog) return;
  auto* message = Dialog::DialogNotEnough::Create();
  if (message == nullptr) return;
  message->SetDescription(stage::Localization::Main().Translate(textId));
  // The follow-up runs after the message has closed, so a dialog it opens does not lie over this
  // one. An empty action is allowed.
  message->OnDidHide([action = std::move(action)] {
    if (action) action();
  });
  message->Show(*canvasDialog);
}

void MainMenu::OnNotEnoughCoins(std::function<void()> action) { OnNotEnough("not_enough_coins", std::move(action)); }
void MainMenu::OnNotEnoughGems(std::function<void()> action) { OnNotEnough("not_enough_gems", std::move(action)); }

void MainMenu::GoToPlay() {
  // Last level 0 means the tutorial battle, which is opened without a level cost or an
  // interstitial.
  if (Levels().GetLastLevel() == 0) {
    if (auto* overlay = Overlay()) {
      overlay->LoadingTutorial(kTutorialScene);
    } else {
      stage::Log::Error("MainMenu: no loading overlay to open the tutorial battle");
      OnLevelSceneFailed();
    }
    return;
  }
  // Kept from the moment of the press, so the amount charged later is the one checked here even if
  // the level cost changes during the ad.
  checkedCost_ = Levels().GetLevelCost();
  const stage::Handle<MainMenu> self(this);
  const auto request = [self] {
    if (!self) return;
    Manager::AdsContoller::GetInstance().ShowStartGameInterstitial("display_menu", [self] {
      if (self) self->LoadLevelScene();
    });
  };
  // When an interstitial is ready, the waiting dialog is shown first and the request starts from
  // its OnDidShow. If there is no canvas, no ready ad or no dialog, the request is made directly.
  if (canvasDialog && ServiceLocator::Resolve<Manager::AdsManager>().IsInterstitialReady()) {
    if (auto* waiting = Dialog::DialogWaiting::Create()) {
      waiting_ = waiting;
      waiting->OnDidShow(request);
      waiting->Show(*canvasDialog);
      return;
    }
  }
  request();
}

void MainMenu::LoadLevelScene() {
  auto* overlay = Overlay();
  if (overlay == nullptr) {
    stage::Log::Error("MainMenu: no loading overlay to open the battle");
    OnLevelSceneFailed();
    return;
  }
  // Copied to a local so that the overlay's callback charges the right amount without reaching
  // into a menu that may already be destroyed.
  const std::int32_t cost = checkedCost_;
  overlay->ShowBeforeScene(kLevelScene, [cost] { ChargeLevelCost(cost); });
  // Kept so that OnUpdate can notice a failed load and give the player the menu back.
  levelLoad_ = overlay->asyncOperation;
}

void MainMenu::GoToLevelScene() { ChargeLevelCost(checkedCost_); }

void MainMenu::OnLevelSceneFailed() {
  // Dropped first, otherwise OnUpdate would see the same failed operation and repeat this on the
  // next frame. The rest closes the waiting dialog and clears the panel's play guard.
  levelLoad_.reset();
  if (waiting_) waiting_->Hide();
  if (shopBooster) shopBooster->ClearPlayGuard();
}

void MainMenu::GoToUpgrade() {
  auto& store = Store();
  if (!store.IsHadTutorialUpgrade()) {
    const auto& skills = ServiceLocator::Resolve<Manager::UpgradeManager>().GetSkills();
    if (const auto statue = skills.find(EntityType::Statue); statue != skills.end()) {
      // A statue skill already above 0 counts as having had the tutorial. This must be stored
      // before OpenUpgradeScene reads the flag; a player without a statue entry keeps the flag
      // unset.
      store.SetIsHadTutorialUpgrade(statue->second[0] > 0);
    }
  }
  Utils::TaskExtensions::Forget(OpenUpgradeScene());
}

// The flag and the language name both come through here, so they agree on the fallback. An
// unsupported saved value is reported on each call and left in storage.
std::string MainMenu::SavedLanguage() {
  const std::string saved =
      Manager::SaveKeys::Direct(Manager::SaveKeys::kLangue).GetString(Manager::SaveKeys::kLangue, kDefaultLanguage);
  if (stage::Localization::IsSupported(saved)) return saved;
  stage::Log::Warning("MainMenu: the saved language \"" + saved + "\" is not one of the game's; English is shown");
  return kDefaultLanguage;
}

// A result of "en" gives Textures/Multilingual/en_flag.
std::string MainMenu::GetFlagSprite() { return "Textures/Multilingual/" + SavedLanguage() + "_flag"; }

std::string MainMenu::GetLangueText() { return std::string(stage::Localization::NativeName(SavedLanguage())); }

// Any text other than "1", "true" included, switches the mode off.
void MainMenu::EnableDebugLevel(const std::string& value) { Levels().SetEnableDebug(value == "1"); }

// Sets the flag that StartUpdate requires. Mind the spelling: updateAvailable_ is the signal
// connection, _updateAvailable is this flag. The version number is not used.
void MainMenu::OnUpdateAvailable(std::int32_t) { _updateAvailable = true; }

void MainMenu::StartUpdate() {
  if (!_updateAvailable) return;
  if (updatePanel) updatePanel->SetActive(false);
  Manager::InAppUpdate::Current().StartUpdate();
}

// Completes the update as soon as the download is reported, without a further question to the
// player.
void MainMenu::OnUpdateDownloaded() {
  if (notifyPanel) notifyPanel->SetActive(false);
  Manager::InAppUpdate::Current().CompleteUpdate();
}

void MainMenu::OpenGameStore() { stage::Application::OpenUrl(kStoreUrl); }

}  // namespace Varnhold::Scene
