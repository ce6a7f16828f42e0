/*
 * Pays the win and leads the player out. The battle scene calls UpdateInfo first, which pays the
 * coins and remembers the amount, then hands over the way out and shows the dialog. A watched
 * video pays the remembered amount a second time through GetReward. The home button and the video
 * reward meet in GoToLobby, where a flag lets the first one through.
 */
#include "Varnhold/Pvp/Battle/DialogVictoryPvp.h"

#include <algorithm>

#include "Varnhold/Analytics/AnalyticsController.h"
#include "Varnhold/Dialog/Battle/BattleMessage.h"
#include "Varnhold/Manager/Ads/AdsContoller.h"
#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "Varnhold/Manager/PlayerData/VipDataManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/base/Format.h"
#include "stage/locale/Localization.h"

namespace Varnhold::Pvp {
namespace {

using Manager::ServiceLocator;

// Adds to the current balance; without a store service the payment is skipped silently.
void Pay(std::int32_t coins) {
  if (!ServiceLocator::HasService<Manager::StoreManager>()) return;
  auto& store = ServiceLocator::Resolve<Manager::StoreManager>();
  store.SetCoins(store.Coins() + coins);
}

}  // namespace

void DialogVictoryPvp::OnCreate() {
  DialogVictory::OnCreate();
  // The campaign's next button is the way home here; the template binds nothing else to it.
  if (!nextButton) return;
  // Clear comes first, or the handler bound by the base dialog would still run beside the home
  // one.
  nextButton->onClick.Clear();
  nextButton->onClick.Connect([this] { OnButtonHomeClicked(); }, Life());
}

void DialogVictoryPvp::Init() {
  if (next_level) next_level->SetText(stage::Localization::Main().Translate("home"));
  if (!dialog) return;
  // The window beside a rectangle banner's place: the banner's size plus the margins.
  const float width = kBannerWidth + 40.0F + 40.0F + 350.0F;
  // The banner needs 250 + 80 = 330, below the 400 minimum, so the height is 400 + 50 = 450.
  const float height = std::max(kBannerHeight + 40.0F + 40.0F, 400.0F) + 50.0F;
  dialog->SetSizeDelta({width, height});
}

void DialogVictoryPvp::UpdateInfo(std::int32_t coins, double startSeconds) {
  DialogVictory::UpdateInfo(coins, startSeconds);
  // Remembered for the video: with 100 coins, 100 are paid now and 100 more in GetReward, which is
  // the 200 named in the click event.
  coins_ = coins;
  Pay(coins_);
}

void DialogVictoryPvp::OnAdsButtonClicked() {
  if (LockButton) return;
  LockButton = true;
  Analytics::AnalyticsController::GetInstance().TrackEventClick(kScreen, stage::Format("{0} coins x2 Button", 2 * coins_));
  Manager::AdsContoller::GetInstance().ShowRewardedAd(
      Canvas(), kScreen, [this] { ShowNoVideoDialog("no_video"); }, [this] { GetReward(); },
      [this] { ShowNoVideoDialog("cancel_video"); }, Life());
}

void DialogVictoryPvp::GetReward() {
  Varnhold::Dialog::PlayBattleSound(Manager::Audio::CoinsFly);
  Pay(coins_);
  if (ServiceLocator::HasService<Manager::VipDataManager>()) ServiceLocator::Resolve<Manager::VipDataManager>().AddScore(starScore);
  LockButton = false;
  Analytics::AnalyticsController::GetInstance().TrackEventCointRewarded(kScreen, coins_);
  GoToLobby();
}

void DialogVictoryPvp::OnButtonHomeClicked() {
  Analytics::AnalyticsController::GetInstance().TrackEventClick(kHomeScreen, "btn_pvp_victory_home");
  GoToLobby();
}

void DialogVictoryPvp::GoToLobby() {
  // One way out, however many taps reach it.
  if (leaving_) return;
  leaving_ = true;
  // Registered before Hide, so the callback is in place when hiding ends. The closure holds its
  // own copy of the action and does not reach back into the dialog.
  OnDidHide([action = goToLobbyAction_] {
    if (action) action();
  });
  Hide();
}

}  // namespace Varnhold::Pvp
