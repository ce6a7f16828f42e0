/*
 * Runs the hourly gift chain: it shows one tab per reward slot, pays a slot's free gift or its
 * video gift, and counts down to the renewal of the chain. Slot states live in the hourly data
 * manager; the tabs are bound to them in BindTabs and redrawn after a claim. Both claim paths
 * check the saved state, record the claim, save, and only then call Grant and show the notice. A
 * repeating CountDown renews a chain that is due and rebinds the tabs when the chain was renewed
 * elsewhere.
 */
#include "Varnhold/Dialog/Gift/DialogHourlyReward.h"

#include <algorithm>

#include "Varnhold/Analytics/AnalyticsController.h"
#include "Varnhold/Analytics/ConvertTotName.h"
#include "Varnhold/Dialog/DialogNotEnough.h"
#include "Varnhold/Dialog/Gift/RealtimeTicker.h"
#include "Varnhold/Manager/Ads/AdsContoller.h"
#include "Varnhold/Manager/Notifications/INotificationManager.h"
#include "Varnhold/Manager/PlayerData/BoosterStoreManager.h"
#include "Varnhold/Manager/PlayerData/HourlyDataManager.h"
#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "Varnhold/Manager/PlayerRecord/ModuleTracking.h"
#include "Varnhold/Manager/PlayerRecord/ModuleUser.h"
#include "Varnhold/Manager/Storage/SavedRecord.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/UI/Menu/BoosterTable.h"
#include "Varnhold/UI/Menu/GemBar.h"
#include "Varnhold/UI/Menu/ShopBooster.h"
#include "stage/base/DateTime.h"
#include "stage/base/Format.h"
#include "stage/base/Log.h"
#include "stage/base/Random.h"
#include "stage/core/SceneManager.h"
#include "stage/locale/Localization.h"
#include "stage/ui/RectTransform.h"

namespace Varnhold::Dialog {

namespace {

using Engine::Strategy::BoosterType;
using Engine::Strategy::Subscription::RewardType;
using Manager::ServiceLocator;
using State = Manager::HourlyRewardSaveData::State;

std::string Translate(const std::string& key) { return stage::Localization::Main().Translate(key); }

// The booster's shown name; its type's name when the booster table has no entry for it.
std::string BoosterName(BoosterType type) {
  const UI::BoosterTable table = UI::BoosterTable::Load();
  if (const UI::EntityBooster* booster = table.GetBooster(type)) return Translate(booster->Name);
  return Engine::Strategy::BoosterTypeNames().Name(type);
}

}  // namespace

void DialogHourlyReward::OnCreate() {
  Dialog<DialogHourlyReward>::OnCreate();
  if (buttonClose) buttonClose->onClick.Connect([this] { OnButtonCloseClicked(); }, Life());
  if (rewardNotifyClose) {
    rewardNotifyClose->onClick.Connect(
        [this] {
          OnCloseRewardNotify();
          if (rewardNotifyPanel) rewardNotifyPanel->SetActive(false);
        },
        Life());
  }
  // The notice panel stays hidden until ShowNotice has a text for it.
  if (rewardNotifyPanel) rewardNotifyPanel->SetActive(false);
}

void DialogHourlyReward::OnStart() {
  // Init and the claim handlers use these three pointers without a null check, so they have to be
  // resolved before anything below runs.
  notifications_ = &ServiceLocator::Resolve<Manager::INotificationManager>();
  store_ = &ServiceLocator::Resolve<Manager::StoreManager>();
  hourly_ = &ServiceLocator::Resolve<Manager::HourlyDataManager>();
  // The manager's period, which is already the built-in one when the remote member is absent or
  // not positive: a period of 0 would renew the chain every second.
  hoursRenew = hourly_->HoursRenew();
  rewardInfos = hourly_->GetRewardInfos();
  // With a shop in the scene, boosters are added through it. Otherwise they go to the booster
  // store one at a time, so an amount of 3 makes three AddBooster calls.
  if (UI::ShopBooster* shop = stage::SceneManager::Main().FindFirstObjectOfType<UI::ShopBooster>()) {
    onAddBoosterCallBack = [shop = stage::Handle<UI::ShopBooster>(shop)](BoosterType type, std::int32_t count) {
      if (shop) shop->OnAddBooster(type, count);
    };
  } else {
    onAddBoosterCallBack = [](BoosterType type, std::int32_t count) {
      auto& boosters = ServiceLocator::Resolve<Manager::BoosterStoreManager>();
      for (std::int32_t added = 0; added < count; ++added) boosters.AddBooster(type);
    };
  }
  if (titleText) titleText->SetText(Translate("hourly_gift"));
  if (renewText) renewText->SetText(Translate("renew"));
  // This call only writes the remaining time. The tabs are not bound yet, so a renewal must not be
  // handled here; the repeating calls below pass true and take care of it.
  CountDown(false);
  Init();
  StartRoutine(EveryRealSecond([this] { CountDown(true); }));
}

void DialogHourlyReward::Init() {
  hourly_->GetDataFromSaved();
  // A read that renews the chain leaves every slot shut until the next read opens the first one;
  // the dialog reads again so that a player opening it then is not shown a chain with nothing on offer.
  const auto& slots = hourly_->rewardSaveDatas();
  if (std::all_of(slots.begin(), slots.end(), [](const auto& slot) { return slot.state == State::NotReady; })) {
    hourly_->GetDataFromSaved();
  }
  // The index is set to the list position because the tab callbacks, SaveData and the claim code
  // use it to find both the saved slot and its tab.
  for (std::size_t slot = 0; slot < rewardInfos.size(); ++slot) rewardInfos[slot].index = static_cast<std::int32_t>(slot);
  BindTabs();
}

// Remembers which reset time the tabs were bound to, so that CountDown can notice a renewal made
// by other code.
void DialogHourlyReward::BindTabs() {
  boundRenewal_ = hourly_->LastResetTimeKey();
  for (std::size_t slot = 0; slot < rewardInfos.size(); ++slot) BindTab(slot);
}

void DialogHourlyReward::BindTab(std::size_t slot) {
  // A reward without a tab, or with an unset one, is skipped; its saved slot is left as it is.
  if (slot >= rewardTabs.size() || !rewardTabs[slot]) return;
  HourlyGiftRewardTab& tab = *rewardTabs[slot];
  // The claim callbacks capture their own copy of the reward, while the slot's state is looked up
  // again at each call, since it may have changed after binding.
  const Manager::HourlyRewardInfo info = rewardInfos[slot];
  tab.Init(info, SaveData(info.index));
  tab.SetGetFreeCallback([this, info] { GetFree(info); });
  tab.SetGetRewardCallBack([this, info] { GetReward(info); });
  tab.SetOnCompleteCallBack([this, slot = info.index] {
    Manager::HourlyRewardSaveData* data = SaveData(slot);
    // The slot opens only if its saved data allows a reward at this moment; otherwise the
    // completion changes nothing and nothing is saved.
    if (data == nullptr || !data->CanGetReward()) return;
    data->state = State::Ready;
    hourly_->SaveCurrentSaveData();
  });
}

// Returns a pointer into the manager's own list, so a change made through it is a change to the
// data that SaveCurrentSaveData stores. The result is null for an index outside the list, negative
// ones included.
Manager::HourlyRewardSaveData* DialogHourlyReward::SaveData(std::int32_t slot) const {
  auto& slots = hourly_->rewardSaveDatas();
  if (slot < 0 || static_cast<std::size_t>(slot) >= slots.size()) return nullptr;
  return &slots[static_cast<std::size_t>(slot)];
}

void DialogHourlyReward::CountDown(bool renewWhenDue) {
  if (hourly_ == nullptr) return;
  const auto last = Manager::SavedRecord::ReadDate(hourly_->LastResetTimeKey(), "lastResetTimeKey");
  stage::TimeSpan remaining{};
  // With a last reset at 10:00 and a period of 4 hours, 13:30 leaves 30 minutes and 14:00 leaves
  // zero. Without a readable date the remaining time stays zero, which counts as due.
  if (last) remaining = (*last + stage::TimeSpan::FromHours(hoursRenew)).ToUtc() - stage::DateTime::Now().ToUtc();
  if (remainTimeText) remainTimeText->SetText(HourlyRewardRules::PeriodText(remaining));
  if (!renewWhenDue) return;
  // A due renewal comes first, since RenewHourly rebinds the tabs itself and makes the comparison
  // below unnecessary.
  if (remaining.Ticks() <= 0) {
    RenewHourly();
  } else if (hourly_->LastResetTimeKey() != boundRenewal_) {
    // Renewed elsewhere (the menu button's check): show the new chain.
    hourly_->GetDataFromSaved();
    BindTabs();
  }
}

void DialogHourlyReward::RenewHourly() {
  hourly_->ResetSaveData();
  // The first slot is looked up after the reset and opened before the save, so the stored chain
  // already has a slot on offer. BindTabs comes last because it reads the new reset time and
  // states.
  if (auto* first = SaveData(0)) first->state = State::Ready;
  hourly_->SaveCurrentSaveData();
  BindTabs();
}

void DialogHourlyReward::GetFree(const Manager::HourlyRewardInfo& info) {
  Manager::HourlyRewardSaveData* data = SaveData(info.index);
  // The saved state decides, not the captured reward: a tap on a slot whose free gift is already
  // taken, or whose chain has been renewed since, ends here.
  if (data == nullptr || data->state != State::FreeClaim) return;
  // Saved first: the gift cannot be taken again, whatever happens while it is granted.
  hourly_->FreeClaim(info.index);
  hourly_->SaveCurrentSaveData();
  Manager::Module::Tracking().TrackConversion("conversion_receive_hourly_gift");
  const std::string text = Grant(HourlyRewardRules::FreeGift(info), info, false);
  ShowNotice(text, info);
  // Only the upper bound needs a test, because SaveData has already returned null for a negative
  // index.
  if (info.index < static_cast<std::int32_t>(rewardTabs.size()) && rewardTabs[info.index]) {
    rewardTabs[info.index]->UpdateState(info, SaveData(info.index));
  }
}

void DialogHourlyReward::GetReward(const Manager::HourlyRewardInfo& info) {
  // One video at a time: the lock is held from the tap until an outcome arrives. Each of the three
  // callbacks releases it, two through ShowNoVideoDialog and one through OnWatchAdsCompleted; a
  // new outcome has to do the same or no further video could be started from this dialog.
  if (isAdsLocked) return;
  isAdsLocked = true;
  Manager::AdsContoller::GetInstance().ShowRewardedAd(
      Canvas(), kCategory, [this] { ShowNoVideoDialog(Translate("no_video")); },
      [this, info] { OnWatchAdsCompleted(info); }, [this] { ShowNoVideoDialog(Translate("cancel_video")); }, Life());
}

void DialogHourlyReward::OnWatchAdsCompleted(const Manager::HourlyRewardInfo& info) {
  isAdsLocked = false;
  Manager::HourlyRewardSaveData* data = SaveData(info.index);
  // A slot that is no longer on offer (a late reward, a renewed chain) pays nothing.
  if (data == nullptr || data->state != State::Ready) return;
  // Claimed and saved before the gift is granted, as in GetFree, so a second completion for the
  // same slot no longer finds it Ready.
  hourly_->Claim(info.index);
  hourly_->SaveCurrentSaveData();
  notifications_->RemoveNotification(kHourlyGiftNotification);
  const auto& tracking = Manager::Module::Tracking();
  tracking.TrackConversionHourlyGiftWithAd();
  tracking.TrackConversion("conversion_receive_hourly_gift");
  stage::Log::Info("Hourly gift slot " + std::to_string(info.index));
  // Slots count from 0, so index 4 is the fifth slot, which has a conversion of its own.
  if (info.index == 4) tracking.TrackConversionHourlyGiftWithAdLv5();
  // The roll is drawn here and passed in, so VideoGift itself takes its random input as an
  // argument.
  const float roll = stage::Random::Shared().Range(0.0F, HourlyRewardRules::kMaxRoll);
  const std::string text = Grant(HourlyRewardRules::VideoGift(info, roll), info, true);
  ShowNotice(text, info);
  // The following slot is redrawn along with the claimed one: a claim on slot 1 refreshes tabs 1
  // and 2. After the last tab the second index fails the size test and is skipped.
  for (const std::int32_t slot : {info.index, info.index + 1}) {
    if (slot < static_cast<std::int32_t>(rewardTabs.size()) && rewardTabs[slot]) {
      rewardTabs[slot]->UpdateState(rewardInfos[static_cast<std::size_t>(slot)], SaveData(slot));
    }
  }
}

// Adds the gift to the player's holdings, reports it to analytics and returns the text for the
// notice. It does not look at slot states, so callers must have checked and saved the claim first.
// With byVideo the video conversions are reported on top of the reward event.
std::string DialogHourlyReward::Grant(const HourlyGift& gift, const Manager::HourlyRewardInfo& info, bool byVideo) {
  auto& analytics = Analytics::AnalyticsController::GetInstance();
  const auto& tracking = Manager::Module::Tracking();
  std::string text = Translate("you_have_received") + " ";
  switch (gift.type) {
    case RewardType::Booster:
      onAddBoosterCallBack(gift.booster, gift.amount);
      analytics.TrackEventBoosterRewarded(kCategory, Analytics::ConvertTotName::ConvertToBoosterName(gift.booster),
                                          gift.amount);
      if (byVideo) {
        tracking.TrackConversionPurchaseBoosterByAd();
        auto& user = Manager::Module::User();
        // Counts videos, not boosters: one video that gives three boosters raises the stored count
        // by one.
        user.SetPurchaseBoosterByAdsCount(user.PurchaseBoosterByAdsCount() + 1);
        tracking.TrackConversionPurchaseBoosterByAdNTimes();
      }
      return text + stage::Format("x{0} {1}", gift.amount, BoosterName(gift.booster));
    case RewardType::Gem:
      store_->SetGems(store_->Gems() + gift.amount);
      analytics.TrackEventGemsRewarded(kCategory, info.description, gift.amount);
      if (byVideo) tracking.TrackConversionWatchAdHardCurrency();
      return text + stage::Format("{0} {1}", gift.amount, Translate("gem"));
    case RewardType::Gold:
      store_->SetCoins(store_->Coins() + gift.amount);
      analytics.TrackEventCointRewarded(kCategory, gift.amount);
      if (byVideo) tracking.TrackConversionWatchAdSoftCurrency();
      return text + stage::Format("{0} {1}", gift.amount, Translate("gold"));
  }
  // Reached only by a type outside the three cases: nothing is granted, and the text keeps just
  // its opening words.
  stage::Log::Error("Hourly gift of unknown kind " + std::to_string(static_cast<int>(gift.type)));
  return text;
}

void DialogHourlyReward::ShowNotice(const std::string& text, const Manager::HourlyRewardInfo& info) {
  // Kept for OnCloseRewardNotify, which needs the reward's type and slot after the player closes
  // the panel.
  currentNotifyReward = info;
  if (rewardNotifyText) rewardNotifyText->SetText(text);
  if (rewardNotifyPanel) rewardNotifyPanel->SetActive(true);
}

void DialogHourlyReward::ShowNoVideoDialog(const std::string& text) {
  // Released before the notice is made, so a missing notice template cannot leave the videos
  // locked.
  isAdsLocked = false;
  DialogNotEnough* notice = DialogNotEnough::Create();
  if (notice == nullptr) return;
  notice->SetDescription(text);
  if (stage::Canvas* canvas = Canvas()) notice->Show(*canvas);
}

void DialogHourlyReward::OnCloseRewardNotify() {
  // Nothing flies for a booster reward, or when no notice has been shown yet.
  if (!currentNotifyReward || currentNotifyReward->type == RewardType::Booster) return;
  UI::ShopBooster* shop = stage::SceneManager::Main().FindFirstObjectOfType<UI::ShopBooster>();
  UI::GemBar* bar = shop != nullptr ? shop->GetGemBar() : nullptr;
  const auto slot = static_cast<std::size_t>(currentNotifyReward->index);
  stage::Canvas* canvas = Canvas();
  // The gift was granted before the notice appeared, so a missing bar, canvas, tab or icon costs
  // only the animation.
  if (bar == nullptr || canvas == nullptr || slot >= rewardTabs.size() || !rewardTabs[slot]) return;
  stage::Image* icon = rewardTabs[slot]->Icon();
  if (icon == nullptr) return;
  if (auto* from = icon->GetObject().GetComponent<stage::RectTransform>()) {
    // Boosters were ruled out above, so whatever is not a gem reward flies as coins, starting from
    // the icon of the slot that paid.
    bar->DoFlyObject(currentNotifyReward->type == RewardType::Gem ? UI::FlyObject::FlyGems : UI::FlyObject::flyCoins,
                     *from, canvas->GetObject(), nullptr);
  }
}

}  // namespace Varnhold::Dialog
