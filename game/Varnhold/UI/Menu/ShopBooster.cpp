/*
 * Runs the booster panel: it copies gems, coins, level and stock from the stores into the widgets,
 * and turns clicks into purchases, analytics events or calls to the owner's callbacks. Initialized
 * comes first, since it sets the canvas and callbacks that later clicks use, and it runs Init,
 * which FadeIn repeats so that a panel shown again starts from current values. Selecting a booster
 * records it in _boosterChoice, and buying acts on that choice. Init registers listeners that
 * FadeOut and Destroy drop again. Callbacks that may run later hold a handle to the panel and test
 * it before use.
 */
#include "Varnhold/UI/Menu/ShopBooster.h"

#include <exception>
#include <memory>
#include <utility>

#include "Engine/Strategy/LevelButtons.h"
#include "Varnhold/Analytics/AnalyticsController.h"
#include "Varnhold/Analytics/ConvertTotName.h"
#include "Varnhold/Analytics/Time.h"
#include "Varnhold/Dialog/DialogCustom.h"
#include "Varnhold/Dialog/Menu/DialogLangue.h"
#include "Varnhold/Dialog/Menu/DialogSettings.h"
#include "Varnhold/Manager/Audio/Audio.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/Config/ConfigManager.h"
#include "Varnhold/Manager/PlayerData/BoosterStoreManager.h"
#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "Varnhold/UI/Menu/MenuDialogs.h"
#include "Varnhold/Utils/TaskExtensions.h"
#include "stage/base/Clock.h"
#include "stage/base/Format.h"
#include "stage/base/Log.h"
#include "stage/core/Application.h"
#include "stage/core/Object.h"
#include "stage/locale/Localization.h"
#include "stage/tween/Ease.h"
#include "stage/ui/UiTweens.h"

namespace Varnhold::UI {
namespace {

using Engine::Strategy::BoosterType;
using Manager::ServiceLocator;

// These accessors look the service up on each call instead of keeping a reference, and they expect
// it to be registered. Code that may run while services are going away, such as Destroy and
// OnDisable, asks HasService first.
Manager::StoreManager& Store() { return ServiceLocator::Resolve<Manager::StoreManager>(); }
Manager::LevelStoreManager& Levels() { return ServiceLocator::Resolve<Manager::LevelStoreManager>(); }
Manager::BoosterStoreManager& Stock() { return ServiceLocator::Resolve<Manager::BoosterStoreManager>(); }
const Analytics::AnalyticsController& Analytics() { return Analytics::AnalyticsController::GetInstance(); }

void Play(Manager::Audio audio) { ServiceLocator::Resolve<Manager::AudioManager>().PlaySound(audio, nullptr); }

std::string Translate(const std::string& key) { return stage::Localization::Main().Translate(key); }

// Template widgets are optional: this helper and SetActive skip an empty handle, so a panel
// without some widget still works and callers need no check of their own.
void SetText(const stage::Handle<stage::Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

void SetActive(const stage::Handle<stage::Object>& object, bool active) {
  if (object) object->SetActive(active);
}

std::string TrackingName(BoosterType type) { return Analytics::ConvertTotName::ConvertToBoosterName(type); }

// The icon table's order, which differs from the boosters' own values.
int IconIndex(BoosterType type) {
  switch (type) {
    case BoosterType::Ambush: return 1;
    case BoosterType::StatueTurret: return 2;
    case BoosterType::Healer: return 3;
    case BoosterType::GoldenSpear: return 4;
    case BoosterType::Griffon: return 5;
    case BoosterType::SwordRage: return 6;
    case BoosterType::SpearMadness: return 7;
    case BoosterType::RainArrow: return 8;
    // MinerHarder is not listed above and so takes icon 0, as does any other unlisted type. The
    // result therefore stays within 0 to 8.
    default: return 0;
  }
}

// The panel comes in as a handle by value, because the coroutine outlasts the click that started
// it and the panel may be gone when the fetch completes; it is tested again before the popup.
stage::Task<void> FetchAndShow(stage::Handle<ShopBooster> panel) {
  auto& config = ServiceLocator::Resolve<Manager::ConfigManager>();
  (void)co_await config.ForceFetch();
  std::string message;
  try {
    message = "debug version: " + config.GetString("debug_level_config");
  } catch (const std::exception& error) {
    // A failed read of the config value is shown in the popup as its error text, so the tester
    // gets an answer either way.
    message = error.what();
  }
  if (panel) panel->ShowPopupResult(message);
}

}  // namespace

bool ShopBooster::DebugEnabled() { return Levels().EnableDebug(); }

void ShopBooster::Initialized(stage::Canvas& canvas, ShopBoosterCallback callbacks, bool fromMainMenu) {
  canvasDialog_ = &canvas;
  _boosterCallback = std::move(callbacks);
  Init();
  // Only the main menu's panel follows language changes while it is up; the battle copy gets its
  // texts again from Init at each FadeIn.
  if (!fromMainMenu) return;
  const stage::Handle<ShopBooster> self(this);
  // The connection is kept so that Destroy and OnDestroy can cut it early, and it is also bound to
  // the panel's own lifetime.
  languageChanged_ = Dialog::DialogLangue::EventLangueChanged.Connect(
      [self] {
        if (self) self->OnLanguageChanged();
      },
      Life());
}

// Runs once from Initialized and again at each FadeIn, so everything here must bear repeating:
// listeners are set anew, and balances, stock counts, prices and locks are read afresh.
void ShopBooster::Init() {
  _cheatedClick = 0;
  _timeClickedMs = stage::Clocks::Calendar().UnixMs();
  _boosterManager = BoosterTable::Load();
  auto& store = Store();
  auto& levels = Levels();
  if (gemBar) {
    gemBar->SetGems(store.Gems());
    gemBar->SetCoins(store.Coins());
    const stage::Handle<ShopBooster> self(this);
    gemBar->SetOnGemsClicked([self] {
      if (self) self->OnGemsButtonClicked();
    });
    gemBar->SetOnCoinsClicked([self] {
      if (self) self->OnCoinButtonClicked();
    });
    // Registered under the ShopBooster key, the same one FadeOut and Destroy use to remove it.
    gemBar->SetOnGemsCoinsChanged(Manager::StoreDialog::ShopBooster);
    // The upgrade reminder is asked again whenever the coins change, since a new balance can alter
    // what waits behind that entry.
    gemBar->SetOnCoinsChanged([self] {
      if (self) self->UpdateUpgradeReminder();
    });
  }
  const std::int32_t level = levels.GetLastLevel();
  InitDebugLevel();
  {
    const stage::Handle<ShopBooster> self(this);
    // Flipping the debug switch updates the debug buttons at once, without waiting for the next
    // Init.
    levels.SetOnEnableDebugChanged([self] {
      if (self) self->InitDebugLevel();
    });
  }
  SetText(upgradeText, Translate("upgrade"));
  ShowLevel();
  SetText(playCostText, stage::Format("{0}", levels.GetLevelCost()));
  const stage::Handle<ShopBooster> self(this);
  for (const auto& tile : boosters) {
    if (!tile) continue;
    tile->SetOnClicked(
        [self](BoosterType type, const std::string& sprite) {
          if (self) self->OnBoosterClicked(type, sprite);
        },
        [self](BoosterType type) {
          if (self) self->OnBuyButtonClicked(type);
        });
    const BoosterType type = tile->boosterType;
    tile->SetValue(Stock().GetBoosterValue(type));
    const EntityBooster* info = _boosterManager.GetBooster(type);
    const auto unlock = Engine::Strategy::UnlockLevel(type);
    // Both the price and the unlock level are needed to offer a booster. If either is missing the
    // tile is hidden and the loop goes on, so one bad entry does not stop the tiles after it from
    // being set up.
    if (info == nullptr || !unlock) {
      stage::Log::Error("ShopBooster: no booster table entry or unlock level for " +
                        Engine::Strategy::BoosterTypeNames().Name(type) + "; its tile is hidden");
      tile->GetObject().SetActive(false);
      continue;
    }
    tile->SetCost(info->Price);
    // Unlike the menu entries, a tile opens on the unlock level itself: with unlock level 5 it is
    // locked at last level 4 and open at 5.
    tile->SetLock(level < *unlock);
  }
}

void ShopBooster::ShowLevel() {
  SetText(levelText, stage::Localization::Main().Translate("level", Levels().GetLastLevel()));
}

void ShopBooster::Destroy() {
  languageChanged_.Disconnect();
  // The services may already be gone when the scene is torn down, so each one is checked before
  // its listener is removed.
  if (gemBar && ServiceLocator::HasService<Manager::StoreManager>()) {
    gemBar->RemoveOnGemsCoinsChanged(Manager::StoreDialog::ShopBooster);
  }
  if (ServiceLocator::HasService<Manager::LevelStoreManager>()) Levels().SetOnEnableDebugChanged(nullptr);
}

void ShopBooster::OnDestroy() { languageChanged_.Disconnect(); }

void ShopBooster::FadeIn(std::function<void()> onDidIn, std::function<void()> onDidOut) {
  // Stored until FadeOut has finished; a second FadeIn before then replaces the earlier callback.
  _onDidOut = std::move(onDidOut);
  // From here on booster clicks are reported under the playing category instead of the menu one.
  _category = kCategoryPlaying;
  GetObject().SetActive(true);
  // The values are refreshed before the fade starts, so the panel never fades in with old balances
  // or stock counts.
  Init();
  // Without a canvas group there is nothing to fade, so the panel counts as shown at once and
  // onDidIn still runs.
  if (!canvasGroup) {
    if (onDidIn) onDidIn();
    return;
  }
  stage::TweenAlpha(*canvasGroup, 1.0F, kFadeSeconds)
      .SetEase(stage::Ease::InOutSine)
      .SetIgnoreTimeScale(true)
      .SetLink(Life())
      .OnComplete([onDidIn = std::move(onDidIn)] {
        if (onDidIn) onDidIn();
      });
}

void ShopBooster::FadeOut() {
  // The bar's listener goes as soon as the fade out begins; the Init in the next FadeIn registers
  // it again.
  if (gemBar) gemBar->RemoveOnGemsCoinsChanged(Manager::StoreDialog::ShopBooster);
  const auto finish = [self = stage::Handle<ShopBooster>(this)] {
    if (!self) return;
    // The callback is moved out of the member before it runs, so it runs once per FadeIn even if
    // FadeOut is called twice. It also runs before the panel is switched off.
    if (auto done = std::exchange(self->_onDidOut, nullptr)) done();
    self->GetObject().SetActive(false);
  };
  if (!canvasGroup) {
    finish();
    return;
  }
  stage::TweenAlpha(*canvasGroup, 0.0F, kFadeSeconds)
      .SetEase(stage::Ease::InOutSine)
      .SetIgnoreTimeScale(true)
      .SetLink(Life())
      .OnComplete(finish);
}

void ShopBooster::OnEnable() {
  if (!ServiceLocator::HasService<Manager::AudioManager>()) return;
  // Each id is kept because OnDisable needs it to stop exactly the loops this panel started.
  _idLoopSound.push_back(
      ServiceLocator::Resolve<Manager::AudioManager>().PlayLoopSound(Manager::Audio::MarketAmbient, nullptr));
}

void ShopBooster::OnDisable() {
  if (ServiceLocator::HasService<Manager::AudioManager>()) {
    auto& audio = ServiceLocator::Resolve<Manager::AudioManager>();
    for (const int id : _idLoopSound) audio.StopLoopSound(id);
  }
  // Cleared even when the audio service is gone, so old ids are not stopped again after the next
  // enable.
  _idLoopSound.clear();
}

void ShopBooster::GoToTab(BoosterType type) {
  // These three boosters sit on the second page; every other type, Unknown included, opens the
  // first.
  const bool second = type == BoosterType::Ambush || type == BoosterType::Healer || type == BoosterType::GoldenSpear;
  const int page = second ? 1 : 0;
  if (tabSystem) tabSystem->GoToTab(page);
  // All the tab marks are set in one pass, so exactly the open page's mark is on.
  for (int tab = 0; tab < kTabCount; ++tab) SetActive(tabSelected[tab], tab == page);
}

void ShopBooster::OnBoosterClicked(BoosterType type, const std::string& sprite) {
  // Unknown falls back to MinerHarder, which is also the initial choice, so the detail area always
  // has a booster to describe.
  if (type == BoosterType::Unknown) type = BoosterType::MinerHarder;
  Analytics().TrackEventClick(_category, TrackingName(type) + " Button");
  // The choice is recorded before the table lookup, so it holds even for a type without an entry;
  // OnBuyBoosterClicked looks the entry up again itself.
  _boosterChoice = type;
  HighlighButton(type);
  if (const EntityBooster* info = _boosterManager.GetBooster(type)) {
    SetText(boosterTitle, Translate(info->Name));
    const std::string description = BoosterTable::GetDescription(*info);
    SetText(boosterDescription, description);
    // The confirm box gets the same description, price and icon as the detail area, so
    // ShowBuyConfirm only has to make it visible.
    SetText(confirmDescription, description);
    const std::string price = stage::FormatGrouped(info->Price);
    SetText(boosterPrice, price);
    SetText(confirmPrice, price);
  } else {
    stage::Log::Error("ShopBooster: no booster table entry for " + Engine::Strategy::BoosterTypeNames().Name(type));
  }
  const std::string shown = sprite.empty() ? GetIcon(type) : sprite;
  // GetIcon has already logged a missing icon; the previous picture stays in that case.
  if (shown.empty()) return;
  if (boosterIcon) boosterIcon->SetSprite(shown);
  if (confirmIcon) confirmIcon->SetSprite(shown);
}

void ShopBooster::OnBuyButtonClicked(BoosterType type) {
  // Selecting comes first, because OnBuyBoosterClicked buys _boosterChoice and takes no type of
  // its own.
  OnBoosterClicked(type);
  // Only a player who has never bought a booster is asked to confirm. Purchase sets this flag, so
  // later buys go straight through.
  if (Store().IsHadBuyBooster()) {
    OnBuyBoosterClicked();
  } else {
    ShowBuyConfirm();
  }
}

void ShopBooster::ShowBuyConfirm() { SetActive(buyConfirm, true); }
void ShopBooster::HideBuyConfirm() { SetActive(buyConfirm, false); }

void ShopBooster::HighlighButton(BoosterType type) {
  for (const auto& tile : boosters) {
    if (tile) tile->Highlight(tile->boosterType == type);
  }
}

std::string ShopBooster::GetIcon(BoosterType type) const {
  const auto index = static_cast<std::size_t>(IconIndex(type));
  // The icon list comes from the template and may be shorter than IconIndex expects, or have empty
  // slots; both give an empty name.
  if (index >= icons.size() || !icons[index]) {
    stage::Log::Error("ShopBooster: no icon for " + Engine::Strategy::BoosterTypeNames().Name(type));
    return {};
  }
  return icons[index]->Sprite();
}

ShopBoosterButton* ShopBooster::TileOf(BoosterType type) const {
  for (const auto& tile : boosters) {
    if (tile && tile->boosterType == type) return tile.Get();
  }
  return nullptr;
}

void ShopBooster::OnAddBooster(BoosterType type, std::int32_t count) {
  auto& stock = Stock();
  // The store adds one booster per call, hence the loop. A count of zero or less adds nothing, and
  // the tile is still refreshed.
  for (std::int32_t added = 0; added < count; ++added) stock.AddBooster(type);
  if (auto* tile = TileOf(type)) tile->SetValue(stock.GetBoosterValue(type));
}

void ShopBooster::OnBuyBoosterClicked() {
  // Closed first, so the confirm box goes away whether the purchase succeeds, fails or stops for
  // lack of gems.
  HideBuyConfirm();
  Analytics().TrackEventClick(kCategoryMenu, "Buy Booster Button");
  const BoosterType type = _boosterChoice;
  const EntityBooster* info = _boosterManager.GetBooster(type);
  if (info == nullptr) {
    stage::Log::Error("ShopBooster: cannot buy " + Engine::Strategy::BoosterTypeNames().Name(type) +
                      ", it has no booster table entry");
    return;
  }
  const std::int32_t price = info->Price;
  // A balance equal to the price is enough: 100 gems buy a booster priced at 100, while 99 lead to
  // the not-enough-gems path.
  if (Store().Gems() < price) {
    Analytics().TrackEventNotEnoughGems(kCategoryMenu, TrackingName(type));
    Manager::Module::Tracking().TrackBuyBoosterFail();
    Play(Manager::Audio::Tap);
    if (_boosterCallback.OnNotEnoughGems) {
      // The owner decides how to tell the player and receives a function that opens the gem shop,
      // to run if the player wants more gems.
      _boosterCallback.OnNotEnoughGems([self = stage::Handle<ShopBooster>(this)] {
        if (self) self->OnGemsButtonClicked();
      });
    }
    return;
  }
  // The tile and the purchase reports come only after the change was saved, so a failed purchase
  // is neither shown nor counted.
  if (!Purchase(type, price)) return;
  if (auto* tile = TileOf(type)) tile->SetValue(Stock().GetBoosterValue(type));
  ReportPurchase(type, price);
}

bool ShopBooster::Purchase(BoosterType type, std::int32_t price) {
  auto& store = Store();
  auto& stock = Stock();
  // The state before the purchase is taken outside the transaction, as the undo below compares
  // against it.
  const std::int32_t gemsBefore = store.Gems();
  const std::int32_t stockBefore = stock.GetBoosterValue(type);
  const bool hadBought = store.IsHadBuyBooster();
  bool kept = false;
  try {
    // Gems, stock and the had-bought flag are written in one transaction, so no booster is saved
    // without its payment. With 500 gems and a price of 120, the store holds 380 and one more
    // booster afterwards. A throw leaves kept false, the same as a transaction that reports
    // failure.
    kept = static_cast<bool>(Manager::PlayerPrefs::Primary().Transaction([&] {
      store.SetGems(gemsBefore - price);
      stock.AddBooster(type);
      store.SetIsHadBuyBooster(true);
    }));
  } catch (const std::exception& error) {
    stage::Log::Error(std::string("ShopBooster: the purchase failed: ") + error.what());
  }
  if (kept) return true;
  // Nothing was saved; put what is held in memory back to the saved state.
  if (store.Gems() != gemsBefore) store.SetGems(gemsBefore);
  // Each value is compared before it is put back, because the transaction may have stopped after
  // any of its three steps. If it failed before AddBooster, the count is unchanged and no booster
  // is taken away.
  if (stock.GetBoosterValue(type) > stockBefore) stock.TakeBooster(type);
  if (store.IsHadBuyBooster() != hadBought) store.SetIsHadBuyBooster(hadBought);
  return false;
}

void ShopBooster::ReportPurchase(BoosterType type, std::int32_t price) const {
  const std::string name = TrackingName(type);
  Analytics().TrackEventGemsBuyBooster(kCategoryMenu, name, price, 1, "booster_by_hard_currency");
  auto& tracking = Manager::Module::Tracking();
  tracking.TrackConversionBuyBooster(name);
  tracking.TrackConversionPurchaseBoosterByGems();
  tracking.TrackConversionPurchaseFirstBooster();
  auto& user = Manager::Module::User();
  // The count is raised before the N-times conversion is tracked, so this purchase is already part
  // of it.
  user.SetPurchaseBoosterByGemCount(user.PurchaseBoosterByGemCount() + 1);
  tracking.TrackConversionPurchaseBoosterByGemsNTimes();
  Play(Manager::Audio::BuyBooster);
}

void ShopBooster::OnPlayButtonClicked() {
  // The guard swallows repeated presses while a battle is starting. It is released here only when
  // coins are short; after a successful press it stays set until ClearPlayGuard.
  if (_isClicked) return;
  _isClicked = true;
  Analytics().TrackEventClick(kCategoryMenu, "Play Button");
  Play(Manager::Audio::Tap);
  const std::int32_t cost = Levels().GetLevelCost();
  // The coins are only compared with the cost, and the spend is reported below; this method does
  // not deduct them itself.
  if (Store().Coins() < cost) {
    Analytics().TrackEventNotEnoughCoins(kCategoryMenu, "Play Game");
    if (_boosterCallback.OnNotEnoughCoins) {
      _boosterCallback.OnNotEnoughCoins([self = stage::Handle<ShopBooster>(this)] {
        if (self) self->OnCoinButtonClicked();
      });
    }
    _isClicked = false;
    return;
  }
  Analytics().TrackEventSoftCurrency(kCategoryMenu, std::to_string(Analytics::Time::Milliseconds()), "sink_coin",
                                     "source_play", cost, "play_by_soft_currency");
  Analytics().TrackEventPlay("play_start");
  if (_boosterCallback.OnGoToPlay) _boosterCallback.OnGoToPlay();
  // Remembers that the player has pressed play, so ShowHandOnPlay no longer shows the hand.
  Store().SetIsHadShowHand(true);
  SetActive(handOnPlay, false);
}

// The shared path of the menu buttons: report the click, play the tap sound, then run the
// callback. An empty callback is allowed, and the click is still reported.
void ShopBooster::MenuClick(const std::string& buttonName, const std::function<void()>& callback) const {
  Analytics().TrackEventClick(kCategoryMenu, buttonName);
  Play(Manager::Audio::Tap);
  if (callback) callback();
}

void ShopBooster::OnUpgradeButtonClicked() { MenuClick("Upgrade Button", _boosterCallback.OnGoToUpgrade); }

void ShopBooster::OnTutorialUpgradeClicked() {
  SetActive(widgetTutorial, false);
  MenuClick("Tutorial Upgrade Button", _boosterCallback.OnGoToUpgrade);
}

void ShopBooster::OnShopButtonClicked() { MenuClick("Shop Button", _boosterCallback.OnGoToShop); }
void ShopBooster::OnHourlyGiftButtonClicked() { MenuClick("Hourly Gift Button", _boosterCallback.OnGoToHourlyGift); }

void ShopBooster::OnSubscriptionGiftButtonClicked() {
  MenuClick("Subscription Gift Button", _boosterCallback.OnGoToSubscriptionGift);
}

void ShopBooster::OnSettingsButtonClicked() {
  // The canvas handle is captured by itself, so the callback does not need the panel.
  MenuClick("Settings Button", [canvas = canvasDialog_] {
    if (!canvas) return;
    if (auto* settings = Dialog::DialogSettings::Create()) settings->Show(*canvas);
  });
}

void ShopBooster::OnBackButtonClicked() {
  Analytics().TrackEventClick(kCategoryPlaying, "Back Button");
  Play(Manager::Audio::Tap);
  FadeOut();
}

void ShopBooster::OnLikeButtonClicked() {
  Store().SetIsHadLike(true);
  stage::Application::OpenUrl(kSocialUrl);
}

void ShopBooster::OnGemsButtonClicked() {
  if (canvasDialog_) GemBar::OpenShopGems(kCategoryMenu, *canvasDialog_, nullptr);
}

void ShopBooster::OnCoinButtonClicked() {
  if (canvasDialog_) GemBar::OpenShopCoins(kCategoryMenu, *canvasDialog_, nullptr);
}

void ShopBooster::ShowHandOnPlay() {
  if (!Store().IsHadShowHand()) SetActive(handOnPlay, true);
}

Engine::Entities::EntityType ShopBooster::GetFreeUpgrade() const {
  // The statue is the free upgrade until the tutorial upgrade has been used; Unknown then means
  // there is none, and ShowTutorial relies on that.
  return Store().IsHadTutorialUpgrade() ? Engine::Entities::EntityType::Unknown : Engine::Entities::EntityType::Statue;
}

void ShopBooster::ShowTutorial() {
  if (GetFreeUpgrade() != Engine::Entities::EntityType::Unknown) SetActive(widgetTutorial, true);
}

bool ShopBooster::HasAvailableSubscriptionGift() const {
  return subscriptionGiftButton && subscriptionGiftButton->HasReminder();
}

void ShopBooster::UpdateUpgradeReminder() {
  // A panel or button that is hidden is skipped, so coin changes do not query the reminder for an
  // entry nobody can see.
  if (upgradeButton && upgradeButton->GetObject().ActiveInHierarchy()) upgradeButton->UpdateReminder();
}

void ShopBooster::OnLanguageChanged() {
  SetText(hourlyGiftText, Translate("hourly_gift"));
  SetText(subscriptionText, Translate("subscription"));
  SetText(upgradeText, Translate("upgrade"));
  ShowLevel();
  SetText(playCostText, stage::Format("{0}", Levels().GetLevelCost()));
  // The selected booster's texts are rebuilt from the table directly rather than through
  // OnBoosterClicked, which would report a click the player never made.
  if (const EntityBooster* info = _boosterManager.GetBooster(_boosterChoice)) {
    SetText(boosterTitle, Translate(info->Name));
    const std::string description = BoosterTable::GetDescription(*info);
    SetText(boosterDescription, description);
    SetText(confirmDescription, description);
  }
  for (const auto& entry : {upgradeButton, subscriptionGiftButton, shopButton, hourlyGiftButton}) {
    // CheckLocked also translates the lock label again, which is why a language change goes
    // through it.
    if (entry) entry->CheckLocked();
  }
}

void ShopBooster::InitDebugLevel() {
  const bool debug = DebugEnabled();
  SetActive(prevButton, debug);
  SetActive(nextButton, debug);
  SetActive(debugTestButtons, debug);
  // The tick needs both the debug switch and the saved level test setting, so it disappears with
  // the other controls.
  SetActive(tickConfigTest, debug && Levels().LevelJsonTest());
}

void ShopBooster::OnCheatClick() {
  // The hidden stepper is a debug control like the others: without the debug switch the taps
  // count for nothing.
  if (!DebugEnabled()) return;
  const std::int64_t now = stage::Clocks::Calendar().UnixMs();
  // Each tap must come within 1000 ms of the last counted one. A tap 1200 ms later resets the
  // count and is not counted itself, so ten further quick taps are needed.
  if (_cheatedClick > 0 && now - _timeClickedMs > kCheatWindowMs) {
    _cheatedClick = 0;
    return;
  }
  _timeClickedMs = now;
  if (++_cheatedClick < kCheatTaps) return;
  _cheatedClick = 0;
  // The tenth tap flips the stepper: both buttons follow the previous button's state, so they stay
  // in step with each other.
  const bool shown = prevButton && prevButton->ActiveSelf();
  SetActive(prevButton, !shown);
  SetActive(nextButton, !shown);
}

void ShopBooster::StepLevel(std::int32_t step) {
  if (!DebugEnabled()) return;
  auto& levels = Levels();
  levels.Setlevel(levels.GetLastLevel() + step);
  ShowLevel();
  // A new level can open or close menu entries, so their locks are checked again; the booster
  // tiles keep theirs until the next Init.
  for (const auto& entry : {upgradeButton, subscriptionGiftButton, shopButton, hourlyGiftButton}) {
    if (entry) entry->CheckLocked();
  }
}

void ShopBooster::OnPrevLevelClicked() { StepLevel(-1); }
void ShopBooster::OnNextLevelClicked() { StepLevel(1); }

void ShopBooster::OnGiveGemsClicked() {
  if (DebugEnabled()) Store().SetGems(Store().Gems() + kDebugGift);
}

void ShopBooster::OnGiveCoinsClicked() {
  if (DebugEnabled()) Store().SetCoins(Store().Coins() + kDebugGift);
}

void ShopBooster::EnableTestClicked() {
  if (!DebugEnabled()) return;
  auto& levels = Levels();
  levels.SetLevelJsonTest(!levels.LevelJsonTest());
  SetActive(tickConfigTest, levels.LevelJsonTest());
}

void ShopBooster::ForceFetchConfig() {
  // The task runs on after this click returns, and its result reaches the player through
  // ShowPopupResult.
  if (DebugEnabled()) Utils::TaskExtensions::Forget(FetchAndShow(stage::Handle<ShopBooster>(this)));
}

void ShopBooster::ShowPopupResult(const std::string& message) {
  if (!canvasDialog_) return;
  // The OK button hides the dialog it belongs to, which only exists once it has been made.
  auto self = std::make_shared<stage::Handle<Dialog::DialogCustom>>();
  // The button's callback shares ownership of the handle box, so the box is still there when OK is
  // pressed long after this method has returned.
  auto* dialog = Dialog::DialogCustom::Create(message, {{"OK", [self] {
                                                           if (*self) (*self)->Hide();
                                                         }}});
  if (dialog == nullptr) return;
  *self = dialog;
  dialog->Show(*canvasDialog_);
}

}  // namespace Varnhold::UI
