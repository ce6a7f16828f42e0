/*
 * Runs the gift-track screen from opening to payout. Init() binds gifts to tabs, turns bar markers
 * into score checkpoints, draws states from the stored score and then lays the saved claims on
 * top; that order matters because each step overwrites or reads what the one before it left. A tap
 * goes straight to OnReceiveReward() or first through the double prompt and perhaps a video, and
 * these paths meet in the same claim, report and grant sequence. GiftTrackProgress holds the
 * claims, while this class owns the animation, the analytics and the calls that change balances.
 */
#include "Varnhold/Dialog/Gift/DialogSubscriptionGift.h"

#include <string>

#include "Engine/Strategy/Reward/DefaultVipManager.h"
#include "Varnhold/Analytics/AnalyticsController.h"
#include "Varnhold/Analytics/ConvertTotName.h"
#include "Varnhold/Analytics/Time.h"
#include "Varnhold/Dialog/DialogNotEnough.h"
#include "Varnhold/Dialog/Gift/DialogSubscriptionDouble.h"
#include "Varnhold/Manager/Ads/AdsContoller.h"
#include "Varnhold/Manager/Config/ConfigManager.h"
#include "Varnhold/Manager/PlayerData/BoosterStoreManager.h"
#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "Varnhold/Manager/PlayerData/VipDataManager.h"
#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "Varnhold/Manager/PlayerRecord/ModuleTracking.h"
#include "Varnhold/Manager/PlayerRecord/ModuleUser.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/UI/Menu/GemBar.h"
#include "Varnhold/UI/Menu/ShopBooster.h"
#include "stage/base/DateTime.h"
#include "stage/core/SceneManager.h"
#include "stage/locale/Localization.h"
#include "stage/sdk/NetworkReachability.h"
#include "stage/tween/TransformTweens.h"
#include "stage/ui/UiTweens.h"

namespace Varnhold::Dialog {

namespace {

using Engine::Strategy::BoosterType;
using Engine::Strategy::Subscription::DefaultVipManager;
using Engine::Strategy::Subscription::RewardType;
using Engine::Strategy::Subscription::SubscriptionType;
using Manager::ServiceLocator;

// The copied booster icon grows and fades over the same half second, so it is invisible when the
// growth ends.
constexpr double kBoosterFlySeconds = 0.5;
constexpr float kBoosterFlyScale = 3.0F;

std::string Translate(const std::string& key) { return stage::Localization::Main().Translate(key); }

// Looked up afresh at each call and null when the scene has no shop, so callers must check the
// result.
UI::ShopBooster* SceneShopBooster() { return stage::SceneManager::Main().FindFirstObjectOfType<UI::ShopBooster>(); }

// Entry k of `infos` from element k of the track's row, as far as both reach.
void FillFromRow(std::vector<RewardInfo>& infos, const DefaultVipManager& config, SubscriptionType type) {
  const auto* row = config.GetVipReward(type);
  if (row == nullptr) return;
  // The shorter side decides: with six infos and a row of four elements, entries 0 to 3 are
  // replaced and entries 4 and 5 keep their editor values.
  const std::size_t count = std::min(infos.size(), row->Elements.size());
  for (std::size_t k = 0; k < count; ++k) {
    const auto& element = row->Elements[k];
    RewardInfo& info = infos[k];
    info.amount = element.Amount;
    info.rewardType = element.GetRewardType();
    info.boosterType = element.GetBoosterType();
    // Derived from the three values just copied, so it must come after them; otherwise the icon
    // would still show the editor's gift.
    info.icon = GiftTrackProgress::GetIcon(info.rewardType, info.amount, info.boosterType);
  }
}

// The amount arrives already doubled, so the flag here only picks the labels and the extra video
// conversions. Multiplying again would report four times the gift.
void ReportClaim(const RewardInfo& info, std::int32_t amount, bool doubled) {
  auto& analytics = Analytics::AnalyticsController::GetInstance();
  const auto& tracking = Manager::Module::Tracking();
  const std::string id = std::to_string(Analytics::Time::Milliseconds());
  switch (info.rewardType) {
    case RewardType::Booster:
      analytics.TrackEventBooster(DialogSubscriptionGift::kCategory,
                                  Analytics::ConvertTotName::ConvertToBoosterName(info.boosterType), "booster_rewarded",
                                  amount);
      if (doubled) {
        tracking.TrackConversionPurchaseBoosterByAd();
        auto& user = Manager::Module::User();
        // Counts doubled claims, not boosters: a claim that pays 6 boosters still raises the count
        // by 1. It is stored before the next call, so anything read from the user module by then
        // includes this claim.
        user.SetPurchaseBoosterByAdsCount(user.PurchaseBoosterByAdsCount() + 1);
        tracking.TrackConversionPurchaseBoosterByAdNTimes();
      }
      break;
    case RewardType::Gem:
      analytics.TrackEventIAP(DialogSubscriptionGift::kCategory, id, "iap_rewarded", "sink_rewarded_ad", "source_gem", "",
                              amount, doubled ? "x2_hard_currency_by_ads" : "hard_currency_by_reward");
      if (doubled) tracking.TrackConversionWatchAdHardCurrency();
      break;
    case RewardType::Gold:
      analytics.TrackEventSoftCurrency(DialogSubscriptionGift::kCategory, id, doubled ? "sink_rewarded_ad" : "sink_free",
                                       "source_coin", amount,
                                       doubled ? "x2_soft_currency_by_ads" : "soft_currency_by_reward");
      if (doubled) tracking.TrackConversionWatchAdSoftCurrency();
      break;
  }
}

}  // namespace

void DialogSubscriptionGift::OnCreate() {
  Dialog<DialogSubscriptionGift>::OnCreate();
  if (buttonClose) buttonClose->onClick.Connect([this] { OnButtonCloseClicked(); }, Life());
  if (buttonInformation) buttonInformation->onClick.Connect([this] { ShowInformation(); }, Life());
  if (buttonHideInformation) buttonHideInformation->onClick.Connect([this] { HideInformation(); }, Life());
  // Resolved before the progress object, which keeps a reference to this record, and before the
  // first countdown, which does nothing while vip_ is null.
  vip_ = &ServiceLocator::Resolve<Manager::VipDataManager>();
  progress_ = std::make_shared<GiftTrackProgress>(*vip_);
  if (renewText) renewText->SetText(Translate("renew"));
  UpdateResetCountdown();
  store_ = &ServiceLocator::Resolve<Manager::StoreManager>();
  // The full width has to be read before UpdateScoreBar() resizes this same transform. Read later,
  // the shortened bar would pass for the full one, and both the fill and the checkpoints would be
  // scaled wrongly.
  if (barRectTransform) originWidth = barRectTransform->SizeDelta().x;
  // The booster route is chosen once, at creation: through the scene's shop when there is one,
  // else straight into the booster store. The shop is held by a handle because it may be destroyed
  // while this dialog lives.
  if (UI::ShopBooster* shop = SceneShopBooster()) {
    onAddBoosterCallBack = [shop = stage::Handle<UI::ShopBooster>(shop)](BoosterType type, std::int32_t count) {
      if (shop) shop->OnAddBooster(type, count);
    };
  } else {
    onAddBoosterCallBack = [this](BoosterType type, std::int32_t count) { OnAddBooster(type, count); };
  }
}

void DialogSubscriptionGift::OnStart() {
  if (!stage::NetworkReachability::IsReachable()) {
    // Taken before Hide(), so the notice can be shown on it whatever hiding does to this dialog.
    // The early return skips Init(), so an offline opening binds no tabs and tracks no display
    // conversion.
    stage::Canvas* canvas = Canvas();
    Hide();
    if (DialogNotEnough* notice = DialogNotEnough::Create()) {
      notice->SetDescription(Translate("internet_require"));
      if (canvas != nullptr) notice->Show(*canvas);
    }
    return;
  }
  Init();
  Manager::Module::Tracking().TrackConversion("conversion_display_subcriptions");
}

// Refreshes only the countdown text. The reset itself is applied by Load() during Init(), not by
// this tick.
void DialogSubscriptionGift::OnUpdate() { UpdateResetCountdown(); }

// Checkpoints must exist before the score bar derives slot states from them. Saved claims come
// last because UpdateScoreBar() sets tabs to Ready or NotReady by score alone and would wipe a
// Claimed state set earlier.
void DialogSubscriptionGift::Init() {
  BindData();
  InitScoreCheckPoint();
  currentScore = vip_->ScoreSave();
  UpdateScoreBar();
  GetRewardInfoFromSaveData();
}

void DialogSubscriptionGift::BindData() {
  const DefaultVipManager config(ServiceLocator::Resolve<Manager::ConfigManager>().GetString("vip_config"));
  FillFromRow(normalGiftInfos, config, SubscriptionType::Normal);
  FillFromRow(vipGiftInfos, config, SubscriptionType::Vip);
  // The configuration row does not fill this flag, yet Claim() tells the two rows apart by it.
  // Without it a VIP gift would be claimed as the normal gift of the same slot.
  for (auto& info : vipGiftInfos) info.isVip = true;
  // A slot is bound only where both rows have an info and a tab entry: with six of each but five
  // VIP tabs, slots 0 to 4 are bound in both rows.
  const std::size_t slots = std::min({normalGiftInfos.size(), vipGiftInfos.size(), normalGiftTabs.size(), vipGiftTabs.size()});
  for (std::size_t i = 0; i < slots; ++i) {
    normalGiftInfos[i].index = static_cast<std::int32_t>(i);
    vipGiftInfos[i].index = static_cast<std::int32_t>(i);
    // The pairs hold pointers, so the loop works on the member vectors and not on copies of them.
    for (auto [tabs, infos] : {std::pair{&normalGiftTabs, &normalGiftInfos}, std::pair{&vipGiftTabs, &vipGiftInfos}}) {
      SubscriptionGiftTab* tab = (*tabs)[i].Get();
      if (tab == nullptr) continue;
      tab->Init((*infos)[i]);
      // The callback keeps its own copy of the info, so index and isVip must be set before this
      // point; later changes to the vectors do not reach a tap until the data is bound again.
      tab->SetOnReceiveGiftCallBack([this, tab = stage::Handle<SubscriptionGiftTab>(tab), info = (*infos)[i]] {
        if (tab) OnGiftTabClicked(*tab, info);
      });
    }
  }
}

void DialogSubscriptionGift::InitScoreCheckPoint() {
  scoreCheckPoints.clear();
  if (originWidth <= 0.0F) {
    // A bar without a width cannot place markers: judge by the table the menu button uses.
    scoreCheckPoints = GiftTrackProgress::MenuCheckPoints();
    return;
  }
  for (const auto& marker : barCheckPoints) {
    if (!marker) continue;
    // Converts a marker's place on the bar into a score: on a bar 600 wide, a marker at x = 150
    // gives 150 * 200 / 600 = 50, so that slot is reached at 50 points. It is the inverse of
    // BarWidth(), which keeps the fill's edge and the ready states in step.
    scoreCheckPoints.push_back(marker->AnchoredPosition().x * GiftTrackProgress::kMaxScore / originWidth);
  }
}

// Redraws number, fill and both rows from currentScore. One state list serves the normal and the
// VIP tab of a slot, since they share a checkpoint. Claimed tabs lose their state here, so a call
// must be followed by marking the claims again.
void DialogSubscriptionGift::UpdateScoreBar() {
  if (scoreText) scoreText->SetText(std::to_string(currentScore));
  if (barRectTransform) {
    barRectTransform->SetSizeDelta(
        {GiftTrackProgress::BarWidth(originWidth, currentScore), barRectTransform->SizeDelta().y});
  }
  const auto states = GiftTrackProgress::SlotStates(scoreCheckPoints, currentScore);
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (i < normalGiftTabs.size() && normalGiftTabs[i]) normalGiftTabs[i]->UpdateState(states[i]);
    if (i < vipGiftTabs.size() && vipGiftTabs[i]) vipGiftTabs[i]->UpdateState(states[i]);
  }
}

void DialogSubscriptionGift::GetRewardInfoFromSaveData() {
  // True means the track was just reset, and Init() has already drawn the old score. It is drawn
  // again from zero before the new claims are laid over it.
  if (progress_->Load()) {
    currentScore = 0;
    UpdateScoreBar();
  }
  // Repeated after Load(), because a reset may have moved the start time that the text counts
  // from.
  UpdateResetCountdown();
  for (const auto& record : progress_->Claims()) {
    if (!record.claimed) continue;
    auto& tabs = record.isVip ? vipGiftTabs : normalGiftTabs;
    // A negative index would become a huge unsigned value here and fail the bounds check below,
    // instead of reaching before the first tab.
    const auto index = static_cast<std::size_t>(record.index);
    if (index < tabs.size() && tabs[index]) tabs[index]->UpdateState(State::Claimed);
  }
}

void DialogSubscriptionGift::UpdateResetCountdown() {
  if (resetTimeText && vip_ != nullptr) {
    resetTimeText->SetText(GiftTrackProgress::ResetCountdownText(vip_->LastResetTime(), stage::DateTime::Now()));
  }
}

void DialogSubscriptionGift::OnGiftTabClicked(SubscriptionGiftTab& tab, const RewardInfo& info) {
  // Only the value 1 offers the prompt; any other number claims the single gift at once.
  const bool offerDouble =
      ServiceLocator::Resolve<Manager::ConfigManager>().GetIntFromKeyConfig("option_config_v2", "popup_vip_2x") == 1;
  if (!offerDouble) {
    OnReceiveReward(tab, info, false);
    return;
  }
  DialogSubscriptionDouble* prompt = DialogSubscriptionDouble::Create();
  if (prompt == nullptr) return;
  prompt->UpdateIcon(info);
  // The prompt's callbacks run after it has hidden, and the tab may be gone by then. They go
  // through this handle and do nothing if it is empty, where the plain reference would dangle.
  const stage::Handle<SubscriptionGiftTab> handle(&tab);
  prompt->OnDoubleClicked = [this, handle, info] {
    if (handle) WatchForDouble(*handle, info);
  };
  prompt->OnClaimClicked = [this, handle, info] {
    if (handle) OnReceiveReward(*handle, info, false);
  };
  if (stage::Canvas* canvas = Canvas()) prompt->Show(*canvas);
}

void DialogSubscriptionGift::WatchForDouble(SubscriptionGiftTab& tab, const RewardInfo& info) {
  const stage::Handle<SubscriptionGiftTab> handle(&tab);
  // Only the middle callback, the one for a finished video, claims the gift. With no video or a
  // cancelled one the player gets a notice and the slot stays unclaimed, so it can be tapped
  // again.
  Manager::AdsContoller::GetInstance().ShowRewardedAd(
      Canvas(), kCategory, [this] { ShowNoVideoDialog(Translate("no_video")); },
      [this, handle, info] {
        if (handle) OnReceiveReward(*handle, info, true);
      },
      [this] { ShowNoVideoDialog(Translate("cancel_video")); }, Life());
}

void DialogSubscriptionGift::ShowNoVideoDialog(const std::string& text) {
  DialogNotEnough* notice = DialogNotEnough::Create();
  if (notice == nullptr) return;
  notice->SetDescription(text);
  if (stage::Canvas* canvas = Canvas()) notice->Show(*canvas);
}

void DialogSubscriptionGift::OnReceiveReward(SubscriptionGiftTab& tab, const RewardInfo& info, bool doubled) {
  // The claim is saved first: a second tap, a late video reward or a kill before the grant
  // cannot pay the same gift twice.
  if (!progress_ || !progress_->Claim(info.index, info.isVip)) return;
  if (info.isVip) {
    Manager::Module::Tracking().TrackConversionClaimGiftFromSubscriptionVip();
  } else {
    Manager::Module::Tracking().TrackConversionClaimGiftFromSubscriptionGuest();
  }
  // The tab follows the saved claim, before any payout or animation, so the screen agrees with the
  // record.
  tab.UpdateState(State::Claimed);
  // Worked out once and handed to both the report and the grant, so the two agree: a gift of 25 is
  // reported and paid as 50 when doubled.
  const std::int32_t amount = doubled ? info.amount * 2 : info.amount;
  ReportClaim(info, amount, doubled);
  Grant(tab, info, amount);
}

// Pays first and animates afterwards. A missing icon, bar or canvas therefore costs the player
// only the effect, never the gift. The claim is not checked here, so calls must come through
// OnReceiveReward().
void DialogSubscriptionGift::Grant(SubscriptionGiftTab& tab, const RewardInfo& info, std::int32_t amount) {
  stage::Image* icon = tab.Icon();
  switch (info.rewardType) {
    case RewardType::Booster: {
      onAddBoosterCallBack(info.boosterType, amount);
      if (icon == nullptr) return;
      stage::Object* parent = icon->GetTransform().Parent() != nullptr ? &icon->GetTransform().Parent()->GetObject() : nullptr;
      // A copy is animated because the tab keeps its own icon; it gets the same parent so that it
      // starts from the same layout.
      stage::Object& copy = stage::Object::Instantiate(icon->GetObject(), parent);
      auto* image = copy.GetComponent<stage::Image>();
      (void)stage::TweenScale(copy.GetTransform(), kBoosterFlyScale, kBoosterFlySeconds).SetLink(copy.Life());
      // The fade's end removes the copy. The tweens are linked to the copy's life, and the
      // completion checks that life again before touching the pointer.
      if (image != nullptr) {
        (void)stage::TweenAlpha(*image, 0.0F, kBoosterFlySeconds)
            .SetLink(copy.Life())
            .OnComplete([life = copy.Life(), object = &copy] {
              if (life.Alive()) object->Destroy();
            });
      }
      return;
    }
    case RewardType::Gem:
      store_->SetGems(store_->Gems() + amount);
      break;
    case RewardType::Gold:
      store_->SetCoins(store_->Coins() + amount);
      break;
  }
  UI::GemBar* bar = nullptr;
  // The shop's own bar is preferred, and the scene is searched for another only when the shop or
  // its bar is missing.
  if (UI::ShopBooster* shop = SceneShopBooster()) bar = shop->GetGemBar();
  if (bar == nullptr) bar = stage::SceneManager::Main().FindFirstObjectOfType<UI::GemBar>();
  stage::Canvas* canvas = Canvas();
  if (bar == nullptr || icon == nullptr || canvas == nullptr) return;
  if (auto* from = icon->GetObject().GetComponent<stage::RectTransform>()) {
    bar->DoFlyObject(info.rewardType == RewardType::Gem ? UI::FlyObject::FlyGems : UI::FlyObject::flyCoins, *from,
                     canvas->GetObject(), nullptr);
  }
}

void DialogSubscriptionGift::OnAddBooster(BoosterType type, std::int32_t count) {
  auto& boosters = ServiceLocator::Resolve<Manager::BoosterStoreManager>();
  // Adds one booster per call, so a count of 3 makes three calls and a count of zero or less adds
  // nothing.
  for (std::int32_t added = 0; added < count; ++added) boosters.AddBooster(type);
}

void DialogSubscriptionGift::ShowInformation() {
  if (information) information->SetActive(true);
}

void DialogSubscriptionGift::HideInformation() {
  if (information) information->SetActive(false);
}

}  // namespace Varnhold::Dialog
