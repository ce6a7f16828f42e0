/*
 * Shows what a won battle earned and leads on to the next level, either directly or after a
 * rewarded video. UpdateInfo works out the stars from the battle's length, books them and keeps
 * them in starScore, which GetReward adds a second time along with the bonus coins. Both buttons
 * share LockButton: next keeps it set while the dialog hides, whereas a video that fails or is
 * cancelled frees it once its message has run its closing action.
 */
#include "Varnhold/Dialog/Battle/DialogVictory.h"

#include <cmath>

#include "Varnhold/Analytics/AnalyticsController.h"
#include "Varnhold/Analytics/Time.h"
#include "Varnhold/Dialog/Battle/BattleMessage.h"
#include "Varnhold/Manager/Ads/AdsContoller.h"
#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "Varnhold/Manager/PlayerData/VipDataManager.h"
#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "Varnhold/Manager/PlayerRecord/ModuleTracking.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/base/Clock.h"
#include "stage/base/Format.h"
#include "stage/locale/Localization.h"
#include "stage/tween/TransformTweens.h"

namespace Varnhold::Dialog {
namespace {

using Manager::ServiceLocator;

constexpr double kPulseDelaySeconds = 0.5;
// Equals one pulse of the video button, 0.25 + 0.25 + 0.35 s, so after the shared delay the first
// shine and the first pulse end together.
constexpr double kShineSeconds = 0.85;

// Does nothing when the gift-track service is not registered. The reset check comes first, so the
// stars land on top of whatever it leaves.
void AddStars(std::int32_t stars) {
  if (!ServiceLocator::HasService<Manager::VipDataManager>()) return;
  auto& track = ServiceLocator::Resolve<Manager::VipDataManager>();
  track.CheckToResetData();
  track.AddScore(stars);
}

std::int32_t VictoryBonusCoins() { return ServiceLocator::Resolve<Manager::LevelStoreManager>().GetBonusCoins(true); }

}  // namespace

// Cuts to whole minutes before comparing, so the larger score lasts until just short of five
// minutes: 299 s gives 4 and earns 30 stars, 300 s gives 5 and earns 20.
std::int32_t DialogVictory::StarsForSeconds(double seconds) {
  const double minutes = std::trunc(seconds / 60.0);
  return minutes <= kFastMinutes ? kFastStars : kSlowStars;
}

void DialogVictory::OnCreate() {
  Dialog::OnCreate();
  if (nextButton) nextButton->onClick.Connect([this] { OnNextLevelClicked(); }, Life());
  if (adsButton) {
    // The handle is to the rectangle, which the pulse scales, so the button is looked up on the
    // same object.
    if (auto* video = adsButton->GetObject().GetComponent<stage::Button>()) {
      video->onClick.Connect([this] { OnAdsButtonClicked(); }, Life());
    }
  }
}

void DialogVictory::OnStart() {
  Init();
  if (adsButton) {
    stage::Transform& video = adsButton->GetTransform();
    pulse_ = stage::Sequence::Create();
    pulse_.Append(stage::TweenScale(video, 1.05F, 0.25))
        .Append(stage::TweenScale(video, 0.95F, 0.25))
        .Append(stage::TweenScale(video, 1.0F, 0.35))
        .SetDelay(kPulseDelaySeconds)
        .SetLoops(-1)
        .SetLink(Life());
  }
  if (shiny) {
    _sequence = stage::Sequence::Create();
    _sequence.AppendInterval(kPulseDelaySeconds)
        .Append(stage::TweenEffectFactor(*shiny, 1.0F, kShineSeconds))
        .SetLoops(-1)
        .SetLink(Life());
  }
}

void DialogVictory::OnDestroy() {
  _sequence.Kill();
  pulse_.Kill();
  Dialog::OnDestroy();
}

void DialogVictory::Init() {
  if (next_level) next_level->SetText(stage::Localization::Main().Translate("next_level"));
}

// Call it once per victory, since each call adds the stars again, and before GetReward, which
// would otherwise add a starScore of 0. The coins are only displayed here, not stored: 50 shows as
// 50 and, beside the video, as 100. The start time must come from the same monotonic clock.
void DialogVictory::UpdateInfo(std::int32_t coins, double startSeconds) {
  if (CoinsText) CoinsText->SetText(std::to_string(coins));
  if (AdsCoinText) AdsCoinText->SetText(std::to_string(2 * coins));
  starScore = StarsForSeconds(stage::Clocks::Monotonic().NowSeconds() - startSeconds);
  if (StarsText) StarsText->SetText(std::to_string(starScore));
  if (AdsStarText) AdsStarText->SetText(std::to_string(2 * starScore));
  if (pointText) pointText->SetText(std::to_string(kUpgradePoints));
  AddStars(starScore);
}

void DialogVictory::OnNextLevelClicked() {
  if (LockButton) return;
  LockButton = true;
  // The callback is read when the hide ends, not at the tap, so one set during the fade still
  // runs.
  OnDidHide([this] {
    if (nextLevelCallback) nextLevelCallback();
  });
  Hide();
}

void DialogVictory::OnAdsButtonClicked() {
  if (LockButton) return;
  // Held while the video is up, so neither button can act until one of the three outcomes below
  // releases it.
  LockButton = true;
  const std::int32_t bonus = VictoryBonusCoins();
  Analytics::AnalyticsController::GetInstance().TrackEventClick(kScreen,
                                                                stage::Format("{0} coins x2 Button", 2 * bonus));
  Manager::AdsContoller::GetInstance().ShowRewardedAd(
      Canvas(), kScreen, [this] { ShowNoVideoDialog("no_video"); }, [this] { GetReward(); },
      [this] { ShowNoVideoDialog("cancel_video"); }, Life());
}

void DialogVictory::GetReward() {
  const std::int32_t bonus = VictoryBonusCoins();
  PlayBattleSound(Manager::Audio::CoinsFly);
  auto& store = ServiceLocator::Resolve<Manager::StoreManager>();
  store.SetCoins(store.Coins() + bonus);
  AddStars(starScore);
  // OnNextLevelClicked returns at once while the lock is set, so it is freed here and taken again
  // inside that call.
  LockButton = false;
  OnNextLevelClicked();
  Analytics::AnalyticsController::GetInstance().TrackEventSoftCurrency(
      kScreen, std::to_string(Analytics::Time::Milliseconds()), "sink_rewarded_ad", "source_coin", bonus,
      "complete_level_x2_soft_currency_by_ads");
  Manager::Module::Tracking().TrackConversionWatchAdSoftCurrency();
}

void DialogVictory::ShowNoVideoDialog(const std::string& textId) {
  const auto& ads = Manager::AdsContoller::GetInstance();
  ads.HideBannerAd(Manager::AdSpaceId::RectangleBanner);
  // Holds a handle instead of this because the dialog may be gone by the time the action runs; the
  // banner is brought back either way.
  ShowBattleMessage(Canvas(), textId, [self = stage::Handle<DialogVictory>(this)] {
    Manager::AdsContoller::GetInstance().ReshowBannerAd(Manager::AdSpaceId::RectangleBanner);
    if (self) self->LockButton = false;
  });
}

}  // namespace Varnhold::Dialog
