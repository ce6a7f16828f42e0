/*
 * Runs the upgrade screen around one selected skill, held in entityChoice_ and skillChoice_.
 * OnSkillClicked stores the selection and redraws the texts, the price, the button and
 * UpgradeControl's panels; coin changes and completed upgrades come back through it. A purchase is
 * checked and charged in OnUpgradeButtonClicked and handed to UpgradeControl, which calls
 * OnUpgradeCompleted when the level is to rise. OnCreate must have built the skill manager before
 * any of this, and OnStart lets UpgradeControl settle its saved queue before Init fills the rows.
 * Play leaves through the loading overlay, Back through a scene load that OnUpdate follows.
 */
#include "Varnhold/Scene/Upgrade/UpgradeScene.h"

#include <algorithm>

#include "Engine/Strategy/Skill/SkillConfig.h"
#include "Varnhold/Analytics/AnalyticsController.h"
#include "Varnhold/Analytics/ConvertTotName.h"
#include "Varnhold/Dialog/DialogNotEnough.h"
#include "Varnhold/Dialog/Upgrade/DialogEmpire.h"
#include "Varnhold/Dialog/Upgrade/DialogSkins.h"
#include "Varnhold/Manager/Audio/Audio.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/Notifications/INotificationManager.h"
#include "Varnhold/Manager/Notifications/NotificationManager.h"
#include "Varnhold/Manager/PlayerData/ISkinManager.h"
#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "Varnhold/Manager/PlayerData/Record.h"
#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "Varnhold/Manager/PlayerData/UpgradeManager.h"
#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "Varnhold/Manager/Scenes/Loading.h"
#include "Varnhold/Manager/Scenes/SceneLoader.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "Varnhold/Manager/Upgrade/UpgradeRules.h"
#include "Varnhold/Scene/Common/HeldSceneLoad.h"
#include "Varnhold/Scene/Menu/MainMenu.h"
#include "Varnhold/Scene/Upgrade/UpgradeControl.h"
#include "Varnhold/Scene/Upgrade/UpgradeTexts.h"
#include "stage/base/Format.h"
#include "stage/base/Log.h"
#include "stage/core/Object.h"
#include "stage/core/SceneManager.h"
#include "stage/locale/Localization.h"
#include "stage/ui/UiTweens.h"

namespace Varnhold::Scene {
namespace {

using Engine::Entities::EntityType;
using Manager::ServiceLocator;
using Manager::UpgradeRules;

constexpr const char* kCategory = "display_upgrade";
constexpr stage::Color kRed{1.0F, 0.0F, 0.0F, 1.0F};

// These helpers look the service up at each call, so the screen keeps no reference to one.
Manager::StoreManager& Store() { return ServiceLocator::Resolve<Manager::StoreManager>(); }
Manager::LevelStoreManager& Levels() { return ServiceLocator::Resolve<Manager::LevelStoreManager>(); }
Manager::UpgradeManager& Upgrades() { return ServiceLocator::Resolve<Manager::UpgradeManager>(); }
void PlaySound(Manager::Audio audio) { ServiceLocator::Resolve<Manager::AudioManager>().PlaySound(audio, nullptr); }
const Analytics::AnalyticsController& Analytic() { return Analytics::AnalyticsController::GetInstance(); }

void SetActive(const stage::Handle<stage::Object>& object, bool value) {
  if (object) object->SetActive(value);
}
void SetText(const stage::Handle<stage::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// Null when no scene loader is registered, so the caller has to test the result before it opens a
// scene.
Manager::Loading* Overlay() {
  return ServiceLocator::HasService<Manager::SceneLoader>() ? ServiceLocator::Resolve<Manager::SceneLoader>().Loading()
                                                            : nullptr;
}

}  // namespace

void UpgradeScene::OnCreate() {
  // Built at creation because the later methods use _skillManager without testing it.
  _skillManager =
      std::make_unique<Engine::Strategy::Skill::DefaultSkillManager>(Engine::Strategy::Skill::SkillConfig::Read());
}

void UpgradeScene::OnStart() {
  UpdateUI();
  // Must come before Init: upgrades that ended while the player was away are applied here, and
  // Init then reads levels and costs that include them.
  if (upgradeControl) upgradeControl->InitFromSave();
  // The screen stays transparent while Init fills it, then fades in over a quarter of a second.
  if (canvasGroup) canvasGroup->SetAlpha(0.0F);
  Init();
  if (canvasGroup) stage::TweenAlpha(*canvasGroup, 1.0F, 0.25).SetEase(stage::Ease::InOutSine);
}

void UpgradeScene::OnDestroy() {
  // Withdraws the listener that Init registered under the same key, so the gem bar does not go on
  // reporting to a screen that is gone.
  if (gemBar) gemBar->RemoveOnGemsCoinsChanged(Manager::StoreDialog::UpgradeScene);
}

void UpgradeScene::UpdateUI() {
  if (entityLayout) entityLayout->SetActive(Manager::Record::IsBaseEmpire());
}

void UpgradeScene::Init() {
  auto& store = Store();
  auto& levels = Levels();
  // The callbacks below are kept by other objects, so they hold a handle and test it instead of
  // relying on this.
  const stage::Handle<UpgradeScene> self(this);
  if (gemBar) {
    gemBar->SetCoins(store.Coins());
    gemBar->SetOnCoinsClicked([self] {
      if (self) self->OnCoinButtonClicked();
    });
    gemBar->SetGems(store.Gems());
    gemBar->SetOnGemsClicked([self] {
      if (self) self->OnGemsButtonClicked();
    });
    gemBar->SetOnGemsCoinsChanged(Manager::StoreDialog::UpgradeScene);
    gemBar->SetOnCoinsChanged([self] {
      if (!self) return;
      // Selecting the same skill again recolours the price for the new coins. The empty icon name
      // makes OnSkillClicked take the row's own icon.
      self->OnSkillClicked(self->entityChoice_, self->skillChoice_, "");
      self->UpdateAllRedDot();
    });
  }
  RefreshPoints();
  // Read before the first selection at the end, because GetTrainingTime returns 0 without it and
  // the skill texts use that time.
  _creatorConfig = Engine::Strategy::Provider::CreatorConfig::Read();
  auto& locale = stage::Localization::Main();
  SetText(levelText, locale.Translate("level", levels.GetLastLevel()));
  SetText(playCostText, stage::Format("{0}", levels.GetLevelCost()));
  for (const auto& row : entities) {
    if (!row) continue;
    row->SetTitle(locale.Translate(GetEntityNameKey(row->EntityType())));
    row->SetOnSkillClicked([self](EntityType kind, std::int32_t index, const std::string& icon) {
      if (self) self->OnSkillClicked(kind, index, icon);
    });
    row->SetOnButtonSkinClicked([self](EntityType kind) {
      if (self) self->OnButtonSkinClicked(kind);
    });
  }
  const auto& unlock = levels.LevelsUnlock();
  const std::int32_t lastLevel = levels.GetLastLevel();
  // Unlock level i belongs to row i + 1, since the first row has none: unlock[0] governs
  // entities[1]. The bounds cover both lists, so with 8 rows and 7 levels i runs from 0 to 6, and
  // a shorter list ends the loop early.
  for (std::size_t i = 0; i < unlock.size() && i + 1 < entities.size(); ++i) {
    const auto& row = entities[i + 1];
    if (!row) continue;
    row->GetObject().SetActive(true);
    // The skin button appears once the level is reached. With a last level of 5 and an unlock
    // level of 6 it stays hidden and the row gets its lock info; with 6 it shows.
    row->ShowHideButtonSkin(lastLevel >= unlock[i]);
    if (lastLevel < unlock[i]) row->UpdateLockInfo(unlock[i]);
  }
  // Comes after the lock info is set, because InitEntities and UpdateAllRedDot pass over rows that
  // report themselves locked.
  InitEntities();
  UpdateAllRedDot();
  // Opens with skill 1 of the initial entity. It comes last because it reads the rows, the creator
  // config and the skill manager.
  OnSkillClicked(entityChoice_, 1, "");
}

std::int32_t UpgradeScene::GetUpgradeCost(const Engine::Strategy::Skill::ISkillManager& skillManager,
                                          const Manager::UpgradeManager& upgradeManager, EntityType kind,
                                          std::int32_t index) {
  return UpgradeRules::GetUpgradeCost(skillManager, upgradeManager, kind, index);
}

std::int32_t UpgradeScene::GetUpgradeCost() const {
  // Prices whatever is selected now, so OnSkillClicked has to store its choice before it asks.
  // UpgradeControl also reads it, taking 0 for a free upgrade.
  return GetUpgradeCost(*_skillManager, Upgrades(), entityChoice_, skillChoice_);
}

void UpgradeScene::OnSkillClicked(EntityType kind, std::int32_t index, const std::string& icon) {
  const auto* entitySkill = _skillManager->GetEntitySkill(kind);
  const auto* skill = UpgradeRules::FindSkill(*_skillManager, kind, index);
  // An unknown skill is refused before any state changes, so the former selection stays in force
  // together with its texts and panels.
  if (entitySkill == nullptr || skill == nullptr) {
    stage::Log::Warning(stage::Format("UpgradeScene: the skill table has no skill {0} of {1}", index,
                                      Engine::Entities::EntityTypeNames().Name(kind)));
    return;
  }
  Analytic().TrackEventClick(kCategory, Analytics::ConvertTotName::ConvertToUpgradeName(kind, index) + " Button");
  // The former selection may lie in another row, so the highlight is cleared in all of them before
  // the new one is set.
  for (const auto& row : entities) {
    if (row) row->ClearAllHighlight();
  }
  if (auto* row = GetEntity(kind)) row->SetHighlightOn(index);
  // Stored before GetUpgradeCost and UpgradeControl::OnSkillClick are called, since both work from
  // these fields and not from the arguments.
  entityChoice_ = kind;
  skillChoice_ = index;
  auto& locale = stage::Localization::Main();
  SetText(skillTitle, locale.Translate(skill->Name));
  SetText(skillDescription, GetDescription(*entitySkill, index));
  SetText(skillDescriptionBonus, GetBonus(*entitySkill, index));
  const std::int32_t cost = GetUpgradeCost();
  SetText(skillPriceText, stage::Format("{0}", cost));
  const bool canUpgrade = UpgradeRules::CanUpgrade(*_skillManager, Upgrades(), kind, index);
  SetText(skillLevelText, stage::Format("Level {0}", UpgradeRules::Level(Upgrades(), kind, index)));
  // Must run before the free case, because it shows either the price or the maximum and hides
  // skillFree. With a cost of 0 the price it has just shown is hidden again, while the button
  // stays enabled or disabled as canUpgrade says.
  UpdateButtonUpgrade(canUpgrade);
  if (cost == 0) {
    // The free upgrade keeps its own bound, not the previous selection's button state.
    SetActive(skillPrice, false);
    SetActive(skillMax, false);
    SetActive(skillFree, true);
  }
  // The colours are only a hint; the tap checks again. Having exactly enough counts as affordable:
  // 100 coins for a cost of 100 stay white, 99 turn red.
  if (skillPriceText) skillPriceText->SetColor(Store().Coins() >= cost ? stage::Color::White : kRed);
  if (skillPointText) skillPointText->SetColor(Levels().UpgradePoints() > 0 ? stage::Color::White : kRed);
  std::string sprite = icon;
  // A tap on a row brings the icon name along, while calls from code pass an empty one and use the
  // row's icon. If that is empty too, the former sprite stays.
  if (sprite.empty()) {
    if (const auto* row = GetEntity(kind)) sprite = row->GetIcon(index);
  }
  if (skillIcon && !sprite.empty()) skillIcon->SetSprite(sprite);
  // Comes last, because the panels it draws depend on the selection and cost settled above.
  if (upgradeControl) upgradeControl->OnSkillClick(kind, index);
}

std::string UpgradeScene::GetDescription(const Engine::Strategy::Skill::EntitySkill& entitySkill,
                                         std::int32_t index) const {
  // Entity types without texts get an empty description instead of an unfilled template.
  if (!UpgradeTexts::HasTexts(entitySkill.Type)) return "";
  const auto* skill = UpgradeRules::FindSkill(*_skillManager, entitySkill.Type, index);
  if (skill == nullptr) return "";
  const EntityType kind = entitySkill.Type;
  // The values are passed as functions of a skill index, so a text can also draw on the other
  // skills of the same entity.
  const UpgradeTexts::Skill values{[this, kind](std::int32_t i) { return GetCurrentLevel(kind, i); },
                                   [kind](std::int32_t i) { return UpgradeRules::Step(Upgrades(), kind, i); },
                                   [this, kind](std::int32_t i) { return GetTrainingTime(kind, i); }};
  // The translated description is a template, and the arguments computed for this skill are put
  // into its places.
  return UpgradeTexts::FormatDescription(stage::Localization::Main().Translate(skill->Description),
                                         UpgradeTexts::DescriptionArguments(entitySkill, index, values));
}

// Unlike GetDescription, this does not look the skill up again: OnSkillClicked has already found
// it in the table. UpdateButtonUpgrade hides the text when the skill cannot be raised further.
std::string UpgradeScene::GetBonus(const Engine::Strategy::Skill::EntitySkill& entitySkill, std::int32_t index) const {
  const EntityType kind = entitySkill.Type;
  const UpgradeTexts::Skill values{[this, kind](std::int32_t i) { return GetCurrentLevel(kind, i); },
                                   [kind](std::int32_t i) { return UpgradeRules::Step(Upgrades(), kind, i); },
                                   [this, kind](std::int32_t i) { return GetTrainingTime(kind, i); }};
  return UpgradeTexts::Bonus(entitySkill, index, values);
}

float UpgradeScene::GetTrainingTime(EntityType kind, std::int32_t index) const {
  const auto* creator = _creatorConfig ? _creatorConfig->GetEntityCreator(kind) : nullptr;
  if (creator == nullptr) return 0.0F;
  // Each point of the stored value takes 0.1 off the creator's time: a time of 5 with a stored
  // value of 10 gives 5 - 1 = 4.
  return creator->Time() + static_cast<float>(GetCurrentLevel(kind, index)) * -0.1F;
}

// Returns the stored value from which the description, bonus and training time are worked out. The
// level shown to the player comes from UpgradeRules::Level instead.
std::int32_t UpgradeScene::GetCurrentLevel(EntityType kind, std::int32_t index) const {
  return UpgradeRules::StoredValue(Upgrades(), kind, index);
}

// Price and maximum exclude each other here. The free mark is cleared each time, because only
// OnSkillClicked knows the cost and may set it again afterwards.
void UpgradeScene::UpdateButtonUpgrade(bool value) {
  if (upgradeButton) upgradeButton->SetInteractable(value);
  SetActive(skillPrice, value);
  SetActive(skillMax, !value);
  SetActive(skillFree, false);
  if (skillDescriptionBonus) skillDescriptionBonus->GetObject().SetActive(value);
}

void UpgradeScene::RefreshPoints() { SetText(upgradePointsText, stage::Format("{0}", Levels().UpgradePoints())); }

void UpgradeScene::OnUpgradeButtonClicked() {
  Analytic().TrackEventClick("display_menu", "Buy Upgrade Button");
  auto& user = Manager::Module::User();
  // Each tap counts, even one refused below for lack of coins or points.
  user.SetUpgradeCount(user.UpgradeCount() + 1);
  stage::Log::Info(stage::Format("[DialogUpgrade] {0}", user.UpgradeCount()));
  // The count rises by one per tap, so comparing with exactly 10 and 20 reports each mark as it is
  // reached.
  if (user.UpgradeCount() == 10 || user.UpgradeCount() == 20) {
    Manager::Module::Tracking().TrackConversionTapUpgrade(user.UpgradeCount());
  }
  const std::int32_t cost = GetUpgradeCost();
  const std::string upgradeName = Analytics::ConvertTotName::ConvertToUpgradeName(entityChoice_, skillChoice_);
  auto& store = Store();
  auto& levels = Levels();
  if (store.Coins() < cost || levels.UpgradePoints() <= 0) {
    // Coins are looked at first, so a player short of both sees only the coin message. A cost of 0
    // passes this test but still needs an upgrade point.
    if (store.Coins() < cost) {
      Analytic().TrackEventNotEnoughCoins(kCategory, upgradeName);
      PlaySound(Manager::Audio::Tap);
      const stage::Handle<UpgradeScene> self(this);
      OnNotEnoughCoins([self] {
        if (self) self->OnCoinButtonClicked();
      });
    } else {
      Analytic().TrackEventNotEnoughPoint(kCategory, upgradeName);
      PlaySound(Manager::Audio::Tap);
      OnNotEnoughUpgradePoint();
    }
    return;
  }
  const bool free = cost == 0;
  // Nothing is taken for an upgrade the queue cannot hold, or for a skill at its bound.
  if (!UpgradeRules::CanUpgrade(*_skillManager, Upgrades(), entityChoice_, skillChoice_) || !upgradeControl ||
      (!free && !upgradeControl->CanStartUpgrade())) {
    // Redraws the panels, so a full queue becomes visible to the player as the reason why nothing
    // was bought.
    if (upgradeControl) upgradeControl->OnSkillClick(entityChoice_, skillChoice_);
    return;
  }
  Analytic().TrackEventCoinBuyUpgrade(kCategory, upgradeName, cost, 1);
  PlaySound(Manager::Audio::BuySkill);
  // The bought skill is fixed before the coins change, because the coin listener runs
  // OnSkillClicked, which writes the choice fields.
  const EntityType kind = entityChoice_;
  const std::int32_t index = skillChoice_;
  // The charge and the queued upgrade are saved together: a crash between them loses neither.
  (void)Manager::PlayerPrefs::Primary().Transaction([&] {
    // Cannot go below zero, since the coins were checked against this same cost: 500 coins and a
    // cost of 120 leave 380.
    store.SetCoins(store.Coins() - cost);
    // A free upgrade leaves the coins as they are but takes a point like any other.
    levels.SetUpgradePoints(levels.UpgradePoints() - 1);
    (void)upgradeControl->OnUpgradeButtonClick(kind, index, free);
  });
  RefreshPoints();
  // A free upgrade also completes the upgrade lesson: the hand now points to play, and the store
  // remembers that the lesson is done.
  if (free) {
    SetActive(handOnPlay, true);
    store.SetIsHadTutorialUpgrade(true);
  }
}

// UpgradeControl calls this for an upgrade that ran out, was skipped or was free. The stored level
// is raised first, because the row's level, its skin and the redraw of the selection below all
// read it.
void UpgradeScene::OnUpgradeCompleted(EntityType kind, std::int32_t index) {
  auto& upgrades = Upgrades();
  upgrades.UpgradeSkill(kind, index);
  if (auto* row = GetEntity(kind)) {
    row->SetSkill(index, UpgradeRules::Level(upgrades, kind, index));
    row->SetSkin(upgrades.GetTotalSkill(kind));
  }
  // An empty time with isShow false ends the countdown in the row.
  ShowUpgradingSkill(kind, index, {}, false);
  if (ServiceLocator::HasService<Manager::INotificationManager>()) {
    // An upgrade finished early must not be announced later. The id matches the one UpgradeControl
    // used when it added the notification.
    ServiceLocator::Resolve<Manager::INotificationManager>().RemoveNotification(
        Manager::NotificationManager::NotificationId(static_cast<int>(kind), index));
  }
  // The texts and price are redrawn only when the finished skill is the selected one, so a
  // completion elsewhere does not move the player's selection.
  if (kind == entityChoice_ && index == skillChoice_) OnSkillClicked(kind, index, "");
  UpdateAllRedDot();
  Manager::Module::Tracking().TrackUpgradeCharacter();
}

// UpgradeControl repeats this for each running entry, so the row's countdown is brought back in
// line with the queue every second.
void UpgradeScene::ShowUpgradingSkill(EntityType kind, std::int32_t index, stage::TimeSpan timeLeft, bool isShow) {
  if (auto* row = GetEntity(kind)) {
    row->ShowUpgrading(index, isShow);
    row->StartCountDown(index, timeLeft);
  }
}

void UpgradeScene::OnPlayButtonClicked() {
  // Blocks a second tap while the battle is opening, which could start the load and the charge
  // twice. It is released where the player stays on this screen.
  if (_isClicked) return;
  _isClicked = true;
  Analytic().TrackEventClick(kCategory, "Play Button");
  PlaySound(Manager::Audio::Tap);
  if (Store().Coins() < Levels().GetLevelCost()) {
    Analytic().TrackEventNotEnoughCoins(kCategory, "Play Game");
    const stage::Handle<UpgradeScene> self(this);
    OnNotEnoughCoins([self] {
      if (self) self->OnCoinButtonClicked();
    });
    _isClicked = false;
    return;
  }
  Analytic().TrackEventPlay("play_start");
  GoToPlay();
  Store().SetIsHadShowHand(true);
}

void UpgradeScene::GoToPlay() {
  auto* overlay = Overlay();
  if (overlay == nullptr) {
    stage::Log::Error("UpgradeScene: no loading overlay to open the battle");
    _isClicked = false;
    return;
  }
  // A player who has finished no level goes to the tutorial battle, and no level cost is taken on
  // this path.
  if (Levels().GetLastLevel() == 0) {
    overlay->LoadingTutorial(kTutorialScene);
    return;
  }
  const std::int32_t cost = Levels().GetLevelCost();
  // The cost is fixed at the tap and taken only when the overlay runs the callback. The callback
  // holds just the number and looks the store up itself, so it does not need this screen to exist
  // by then.
  overlay->ShowBeforeScene(kLevelScene, [cost] {
    auto& store = ServiceLocator::Resolve<Manager::StoreManager>();
    // Stops at zero if coins were spent in the meantime: 20 coins and a cost of 30 leave 0.
    store.SetCoins(std::max(0, store.Coins() - cost));
  });
}

void UpgradeScene::GoToLevelScene() {
  auto& store = Store();
  store.SetCoins(std::max(0, store.Coins() - Levels().GetLevelCost()));
}

void UpgradeScene::OnBackButtonClicked() {
  // Keeps a second tap from starting another load of the menu. OnUpdate releases it if the load
  // fails.
  if (backClicked_) return;
  backClicked_ = true;
  Analytic().TrackEventClick(kCategory, "Back Button");
  PlaySound(Manager::Audio::Tap);
  // The load is kept in a member because OnUpdate follows its progress and decides when the new
  // scene may take over.
  backLoad_ = stage::SceneManager::Main().LoadSceneAsync(kMainMenuScene, true);
  // Set before the menu's start, which picks its pop-ups from it.
  backLoad_->Completed().Connect([] {
    // Captures nothing of this screen, so it works whether or not the screen is still there when
    // the load completes.
    if (auto* menu = stage::SceneManager::Main().FindFirstObjectOfType<MainMenu>(true)) menu->SetReturnFromOther(true);
  });
}

void UpgradeScene::OnUpdate() {
  // Nothing is left to do without a load, or once the new scene has been allowed to take over.
  if (!backLoad_ || backLoad_->ActivationAllowed()) return;
  // Tested before the progress: a failed load gives the screen back, fully visible and with the
  // Back button working.
  if (backLoad_->Failed()) {
    backLoad_.reset();
    backClicked_ = false;
    if (canvasGroup) canvasGroup->SetAlpha(1.0F);
    return;
  }
  if (HeldSceneLoad::IsReady(backLoad_)) {
    backLoad_->AllowActivation();
  } else if (canvasGroup) {
    // The screen fades as the menu loads: a progress of 0.3 gives an alpha of 0.7.
    canvasGroup->SetAlpha(1.0F - backLoad_->Progress());
  }
}

void UpgradeScene::OnGemsButtonClicked() {
  if (canvasDialog) UI::GemBar::OpenShopGems(kCategory, *canvasDialog, {});
}

void UpgradeScene::OnCoinButtonClicked() {
  if (canvasDialog) UI::GemBar::OpenShopCoins(kCategory, *canvasDialog, {});
}

// The action runs when the message has been hidden, and an empty one is not attached. Without a
// canvas or a dialog the call ends quietly, and the action does not run either.
void UpgradeScene::ShowMessage(const std::string& textId, std::function<void()> action) {
  if (!canvasDialog) return;
  auto* message = Dialog::DialogNotEnough::Create();
  if (message == nullptr) return;
  message->SetDescription(stage::Localization::Main().Translate(textId));
  if (action) message->OnDidHide(std::move(action));
  message->Show(*canvasDialog);
}

void UpgradeScene::OnNotEnoughCoins(std::function<void()> action) { ShowMessage("not_enough_coins", std::move(action)); }

void UpgradeScene::OnNotEnoughUpgradePoint() { ShowMessage("not_enough_points", {}); }

// Closing the message leads on to the gem shop, whereas the one about missing points has no
// follow-up.
void UpgradeScene::OnNotEnoughGems() {
  const stage::Handle<UpgradeScene> self(this);
  ShowMessage("not_enough_gems", [self] {
    if (self) self->OnGemsButtonClicked();
  });
}

void UpgradeScene::OnButtonSkinClicked(EntityType kind) {
  if (!canvasDialog) return;
  auto* dialog = Dialog::DialogSkins::Create();
  if (dialog == nullptr) return;
  dialog->Initialize(kind, *_skillManager, true);
  const stage::Handle<UpgradeScene> self(this);
  // The row wears the skin chosen in the dialog.
  dialog->OnDidHide([self, kind] {
    if (self) self->UpdateEntity(kind);
  });
  dialog->Show(*canvasDialog);
}

void UpgradeScene::OnEmpireButtonClicked() {
  Analytic().TrackEventClick(kCategory, "Empire Button");
  PlaySound(Manager::Audio::Tap);
  if (!canvasDialog) return;
  auto* dialog = Dialog::DialogEmpire::Create();
  if (dialog == nullptr) return;
  const stage::Handle<UpgradeScene> self(this);
  // The rows belong to the base empire only: a new choice shows or hides them.
  dialog->OnDidHide([self] {
    if (self) self->UpdateUI();
  });
  dialog->Show(*canvasDialog);
}

// Refreshes only the skin of the row; levels and countdowns stay as they are.
void UpgradeScene::UpdateEntity(EntityType kind) {
  if (auto* row = GetEntity(kind)) row->SetSkin(Upgrades().GetTotalSkill(kind));
}

// Null when no row is set for the kind, so callers test the result. The row belongs to the scene
// and is looked up anew at each use.
UI::EntityUpgrade* UpgradeScene::GetEntity(EntityType kind) const {
  for (const auto& row : entities) {
    if (row && row->EntityType() == kind) return row.Get();
  }
  return nullptr;
}

void UpgradeScene::InitEntities() {
  auto& skins = ServiceLocator::Resolve<Manager::ISkinManager>();
  for (const auto& row : entities) {
    // A locked row is not filled and keeps the lock info Init gave it.
    if (row && !row->IsLock()) row->Init(Levels(), *_skillManager, Upgrades(), skins);
  }
}

void UpgradeScene::UpdateAllRedDot() {
  const auto& store = Store();
  for (const auto& row : entities) {
    if (row && !row->IsLock()) row->UpdateAllRedDot(store);
  }
}

// Init translates these keys into the row titles. A kind not listed gives an empty key, so a row
// for a new kind needs its own case here.
std::string UpgradeScene::GetEntityNameKey(EntityType kind) {
  switch (kind) {
    case EntityType::Statue:
      return "statue";
    case EntityType::Miner:
      return "miner";
    case EntityType::Sword:
      return "sword";
    case EntityType::Archer:
      return "archer";
    case EntityType::Spear:
      return "spear";
    case EntityType::Wizard:
      return "wizard";
    case EntityType::Giant:
      return "giant";
    case EntityType::Catapult:
      return "catapult";
    default:
      return "";
  }
}

// The lesson is a chain of widgets: hiding the points widget shows the first step, picking the
// skill there selects the statue's skill 0 and shows the last widget, and its tap ends in
// OnTutorialUpgradeClicked.
void UpgradeScene::ShowTutorialUpgrade() {
  const stage::Handle<UpgradeScene> self(this);
  if (widgetTutorialUpgradePoints) {
    widgetTutorialUpgradePoints->SetOnDidHide([self] {
      if (self && self->widgetTutorialStep1) self->widgetTutorialStep1->GetObject().SetActive(true);
    });
  }
  if (widgetTutorialStep1) {
    widgetTutorialStep1->SetOnSkillCallback([self](const std::string& icon) {
      if (!self) return;
      self->OnSkillClicked(EntityType::Statue, 0, icon);
      if (self->widgetTutorial) self->widgetTutorial->GetObject().SetActive(true);
    });
  }
  // Shown only after the callbacks are attached, so hiding it cannot go unnoticed and break the
  // chain.
  if (widgetTutorialUpgradePoints) widgetTutorialUpgradePoints->GetObject().SetActive(true);
  // The play hand is offered again once the lesson's upgrade is made.
  Store().SetIsHadShowHand(false);
}

void UpgradeScene::OnTutorialUpgradeClicked() {
  if (widgetTutorial) widgetTutorial->GetObject().SetActive(false);
  // The lesson buys through the ordinary path, so the checks of coins, points and queue apply here
  // too.
  OnUpgradeButtonClicked();
}

void UpgradeScene::ShowHandOnPlay() { SetActive(handOnPlay, true); }

}  // namespace Varnhold::Scene
