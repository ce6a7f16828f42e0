/*
 * Carries a paid upgrade from the moment it is queued until it is applied. InitFromSave builds the
 * queue, and while there is none the checks, panels and skip buttons do nothing. A repeating
 * routine takes finished entries out of the queue, applies them, sends the time left of the others
 * to UpgradeScene and redraws the panels. The skip buttons end the selected entry early through
 * CompleteSelection, which removes it from the queue before the upgrade is applied, so the routine
 * cannot apply it again. The selection is kept by UpgradeScene and read from there at each step.
 */
#include "Varnhold/Scene/Upgrade/UpgradeControl.h"

#include <vector>

#include "Varnhold/Analytics/AnalyticsController.h"
#include "Varnhold/Analytics/ConvertTotName.h"
#include "Varnhold/Dialog/DialogNotEnough.h"
#include "Varnhold/Manager/Ads/AdsContoller.h"
#include "Varnhold/Manager/Audio/Audio.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/Notifications/INotificationManager.h"
#include "Varnhold/Manager/Notifications/NotificationManager.h"
#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "Varnhold/Manager/PlayerData/UpgradeManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "Varnhold/Manager/Upgrade/SkipOffer.h"
#include "Varnhold/Manager/Upgrade/UpgradeRules.h"
#include "Varnhold/Scene/Upgrade/UpgradeScene.h"
#include "stage/base/Format.h"
#include "stage/core/Object.h"
#include "stage/locale/Localization.h"

namespace Varnhold::Scene {
namespace {

using Engine::Entities::EntityType;
using Manager::ServiceLocator;
using Manager::SkipPanel;

constexpr stage::Color kRed{1.0F, 0.0F, 0.0F, 1.0F};

// A slot left empty in the scene is skipped, so a screen without one of the panels still works.
void SetActive(const stage::Handle<stage::Object>& object, bool value) {
  if (object) object->SetActive(value);
}

void SetText(const stage::Handle<stage::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

void SetColor(const stage::Handle<stage::Text>& text, const stage::Color& color) {
  if (text) text->SetColor(color);
}

}  // namespace

// Finished upgrades go straight to UpgradeManager here, without animation. UpgradeScene calls this
// before it fills its rows, so they read the raised levels from the start.
void UpgradeControl::InitFromSave() {
  queue_ = std::make_unique<Manager::UpgradeQueue>(Manager::PlayerPrefs::Primary());
  CheckUpgradeCompleted(false);
}

void UpgradeControl::OnStart() {
  // The screen usually builds the queue first through InitFromSave; this covers a control that
  // starts before it.
  if (!queue_) InitFromSave();
  InvokeRepeating(0.0, 1.0, [this] {
    // Completion runs before the panels are drawn, so an upgrade that has just ended no longer
    // shows a countdown.
    CheckUpgradeCompleted(true);
    UpdatePanels();
  });
}

std::string UpgradeControl::ConvertTimeSpanToString(stage::TimeSpan time) { return Manager::FormatTimeLeft(time); }

bool UpgradeControl::OnUpgradeButtonClick(EntityType kind, std::int32_t skillIndex, bool free) {
  // A refusal comes before anything changes, so the caller can take false to mean that nothing was
  // started. A free upgrade skips the test because it takes no place in the queue.
  if (!free && !CanStartUpgrade()) return false;
  StartUpgrade(kind, skillIndex, free);
  OnSkillClick(kind, skillIndex);
  return true;
}

void UpgradeControl::StartUpgrade(EntityType kind, std::int32_t skillIndex, bool free) {
  if (free) {
    UpgradeSkill(kind, skillIndex, true);
    return;
  }
  const auto& upgrades = ServiceLocator::Resolve<Manager::UpgradeManager>();
  const std::int32_t value = Manager::UpgradeRules::StoredValue(upgrades, kind, skillIndex);
  // The length follows from the stored value before this upgrade and the skill's step, and it is
  // fixed in the entry when the countdown starts.
  const float hours =
      Manager::UpgradeQueue::DurationHours(value, Manager::UpgradeRules::Step(upgrades, kind, skillIndex));
  const auto info = Manager::UpgradeTimingInfo::Start(kind, skillIndex, value, hours, queue_->Calendar());
  // When the queue refuses the entry, neither a countdown nor a notification may be set up for it.
  if (!queue_->Add(info)) return;
  if (upgradeScene) upgradeScene->ShowUpgradingSkill(kind, skillIndex, info.TimeLeft(queue_->Calendar()), true);
  if (ServiceLocator::HasService<Manager::INotificationManager>()) {
    // The id is built from the kind and the skill index. UpgradeScene::OnUpgradeCompleted builds
    // the same id to remove the notification.
    ServiceLocator::Resolve<Manager::INotificationManager>().AddUpgradeNotification(
        Manager::NotificationManager::NotificationId(static_cast<int>(kind), skillIndex), hours);
  }
}

void UpgradeControl::UpgradeSkill(EntityType kind, std::int32_t skillIndex, bool withAnimation) {
  // Exactly one side raises the stored level: UpgradeManager directly here, or the screen inside
  // OnUpgradeCompleted below. Calling both would raise it twice.
  if (!withAnimation || !upgradeScene) {
    ServiceLocator::Resolve<Manager::UpgradeManager>().UpgradeSkill(kind, skillIndex);
    return;
  }
  upgradeScene->OnUpgradeCompleted(kind, skillIndex);
  SetActive(fullQueuePanel, false);
}

void UpgradeControl::CheckUpgradeCompleted(bool withAnimation) {
  if (!queue_) return;
  // Taken out of the queue first, so the screen's refresh no longer finds them.
  for (const Manager::UpgradeTimingInfo& done : queue_->TakeCompleted()) {
    UpgradeSkill(done.entityType, done.skillIndex, withAnimation);
  }
  // Without a screen the finished upgrades above are still applied; only the countdowns are left
  // out.
  if (!upgradeScene) return;
  const std::vector<Manager::UpgradeTimingInfo> running = queue_->Entries();
  for (const Manager::UpgradeTimingInfo& info : running) {
    upgradeScene->ShowUpgradingSkill(info.entityType, info.skillIndex, info.TimeLeft(queue_->Calendar()), true);
  }
}

// The arguments are not used, because UpdatePanels asks the screen for its selection. The screen
// must therefore store its new choice before it calls this.
void UpgradeControl::OnSkillClick(EntityType kind, std::int32_t index) {
  (void)kind;
  (void)index;
  UpdatePanels();
}

void UpgradeControl::HideAll() {
  for (const auto* panel : {&upgradeButton, &timingPanel, &fullQueuePanel, &skipByAdsGemsPanel, &skipByGemsPanel,
                            &skipByAdsPanel, &skipFreePanel}) {
    SetActive(*panel, false);
  }
}

void UpgradeControl::UpdatePanels() {
  if (!queue_ || !upgradeScene) return;
  // Everything is hidden first, so each branch below only has to switch on what applies.
  HideAll();
  const auto* entry = queue_->Find(upgradeScene->EntityChoice(), upgradeScene->SkillChoice());
  if (entry == nullptr) {
    // A free upgrade is applied at once and needs no room in the queue.
    const bool free = upgradeScene->GetUpgradeCost() == 0;
    // The condition groups as (room in the queue or free): with a full queue and a cost of 0 the
    // upgrade button still shows, with a full queue and a cost of 50 the queue-full panel does.
    SetActive(CanStartUpgrade() || free ? upgradeButton : fullQueuePanel, true);
    return;
  }
  const stage::TimeSpan left = entry->TimeLeft(queue_->Calendar());
  const Manager::SkipOffer offer = Manager::ChooseSkipOffer(entry->currentLevel, left);
  const std::string time = ConvertTimeSpanToString(left);
  SetText(timingText, time);
  SetText(timeAdsGemText, time);
  SetActive(timingPanel, offer.ShowsCountdown());
  // The offer names a single panel, so at most one of these four is switched on.
  SetActive(skipFreePanel, offer.panel == SkipPanel::Free);
  SetActive(skipByGemsPanel, offer.panel == SkipPanel::Gems);
  SetActive(skipByAdsGemsPanel, offer.panel == SkipPanel::AdsOrGems);
  SetActive(skipByAdsPanel, offer.panel == SkipPanel::Ads);
  const std::string price = stage::Format("{0}", offer.gems);
  // This only chooses the colour of the price. OnSkipByGemButtonClick checks the gems again when
  // the player taps.
  const bool affordable = ServiceLocator::Resolve<Manager::StoreManager>().Gems() >= offer.gems;
  for (const auto* text : {&gemsText, &adsGemsText}) {
    SetText(*text, price);
    SetColor(*text, affordable ? stage::Color::White : kRed);
  }
}

void UpgradeControl::CompleteSelection() {
  if (upgradeScene && queue_ && queue_->Remove(upgradeScene->EntityChoice(), upgradeScene->SkillChoice())) {
    UpgradeSkill(upgradeScene->EntityChoice(), upgradeScene->SkillChoice(), true);
  }
  UpdatePanels();
}

void UpgradeControl::OnSkipByAdsButtonClick() {
  // The lock stops a second tap from asking for another video while one is pending. Each of the
  // three outcomes below releases it.
  if (lockAdsButton_ || !upgradeScene) return;
  lockAdsButton_ = true;
  // The callbacks may run after this control is gone, so they hold a handle and test it before
  // use.
  const stage::Handle<UpgradeControl> self(this);
  Manager::AdsContoller::GetInstance().ShowRewardedAd(
      upgradeScene->Canvas(), "display_upgrade",
      [self] {
        if (self) self->ShowNoVideoDialog("no_video");
      },
      [self] {
        if (!self) return;
        self->CompleteSelection();
        self->lockAdsButton_ = false;
      },
      [self] {
        if (self) self->ShowNoVideoDialog("cancel_video");
      },
      Life());
}

void UpgradeControl::ShowNoVideoDialog(const std::string& textId) {
  // Released before the early returns, so the button works again even when no message can be
  // shown.
  lockAdsButton_ = false;
  if (!upgradeScene || upgradeScene->Canvas() == nullptr) return;
  auto* message = Dialog::DialogNotEnough::Create();
  if (message == nullptr) return;
  message->SetDescription(stage::Localization::Main().Translate(textId));
  message->Show(*upgradeScene->Canvas());
}

void UpgradeControl::OnSkipByGemButtonClick() {
  if (!upgradeScene || !queue_) return;
  const EntityType kind = upgradeScene->EntityChoice();
  const std::int32_t index = upgradeScene->SkillChoice();
  const auto* entry = queue_->Find(kind, index);
  if (entry == nullptr) {
    UpdatePanels();
    return;
  }
  // The price of the time left now, not of the last refresh.
  const Manager::SkipOffer offer = Manager::ChooseSkipOffer(entry->currentLevel, entry->TimeLeft(queue_->Calendar()));
  // The offer may have changed since the panels were drawn. A tap on an outdated gem button takes
  // no gems and only redraws them.
  if (offer.panel != SkipPanel::Gems && offer.panel != SkipPanel::AdsOrGems) {
    UpdatePanels();
    return;
  }
  auto& store = ServiceLocator::Resolve<Manager::StoreManager>();
  if (store.Gems() < offer.gems) {
    Analytics::AnalyticsController::GetInstance().TrackEventNotEnoughGems("display_upgrade",
                                                               Analytics::ConvertTotName::ConvertToUpgradeName(kind, index));
    ServiceLocator::Resolve<Manager::AudioManager>().PlaySound(Manager::Audio::Tap, nullptr);
    upgradeScene->OnNotEnoughGems();
    return;
  }
  // The entry was found above, so the gems are taken for an upgrade that is still running: 50 gems
  // and a price of 12 leave 38.
  store.SetGems(store.Gems() - offer.gems);
  CompleteSelection();
}

void UpgradeControl::OnSkipFreeButtonClick() {
  if (!upgradeScene || !queue_) return;
  const auto* entry = queue_->Find(upgradeScene->EntityChoice(), upgradeScene->SkillChoice());
  // The offer is asked with an empty time span, so the entry's level decides here and not the time
  // left.
  if (entry == nullptr || Manager::ChooseSkipOffer(entry->currentLevel, {}).panel != SkipPanel::Free) {
    UpdatePanels();
    return;
  }
  CompleteSelection();
}

}  // namespace Varnhold::Scene
