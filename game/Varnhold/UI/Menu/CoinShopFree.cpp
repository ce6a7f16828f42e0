/*
 * Offers coins for videos while the shared allowance lasts. OnCreate reads the limits, which the
 * later calls depend on, and OnStart renews the period before filling the texts. A click reaches
 * the owner's callback only while videos remain; after granting the coins, the owner calls
 * OnReceiveReward to count the video.
 */
#include "Varnhold/UI/Menu/CoinShopFree.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "Varnhold/Manager/Config/ConfigManager.h"
#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "Varnhold/Manager/PlayerRecord/ModuleTracking.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/core/Object.h"
#include "stage/ui/UiTweens.h"

namespace Varnhold::UI {

namespace {
constexpr std::int32_t kConversionVideos = 5;
}  // namespace

stage::Tween FlashRed(stage::Text& text, stage::Liveness life) {
  constexpr double kStepSeconds = 0.1;
  // Yoyo returns to the starting colour, so a flash begun in the middle of another must start from
  // white, not from a half-red text.
  text.SetColor(stage::Color::White);
  return stage::TweenColor(text, stage::Color{1.0F, 0.0F, 0.0F, 1.0F}, kStepSeconds)
      .SetLoops(4, stage::LoopType::Yoyo)
      .SetLink(std::move(life));
}

void CoinShopFree::OnCreate() {
  CoinShop::OnCreate();
  allowance_ = FreeAllowance::Read(Manager::ServiceLocator::Resolve<Manager::ConfigManager>(),
                                   FreeAllowance::Currency::Coins);
}

void CoinShopFree::OnStart() {
  allowance_.ResetIfDue();
  UpdateCountText();
  UpdateAmountText();
}

std::int32_t CoinShopFree::Amount() const {
  const auto& amounts = allowance_.Amounts();
  if (amounts.empty()) return 0;
  const auto last = static_cast<std::int32_t>(amounts.size()) - 1;
  // The count taken is the index of the next amount: with 1000, 2000, 4000, one video taken gives
  // 2000, and seven taken clamp to index 2 and give 4000.
  return amounts[static_cast<std::size_t>(std::clamp(allowance_.Taken(), 0, last))];
}

void CoinShopFree::UpdateCountText() {
  if (remainText) remainText->SetText(allowance_.CountText());
  GetObject().SetActive(IsAvailable());
}

void CoinShopFree::OnAdsButtonClicked() {
  if (!IsAvailable()) {
    if (remainText) flash_ = FlashRed(*remainText, Life());
    return;
  }
  CoinShop::OnAdsButtonClicked();
}

void CoinShopFree::OnReceiveReward() {
  const std::int32_t count = allowance_.CountOne();
  UpdateCountText();
  UpdateAmountText();
  const auto& tracking = Manager::Module::Tracking();
  tracking.TrackConversionWatchAdSoftCurrency();
  // An exact type test, so derived tiles that call this method do not report a shop conversion.
  if (typeid(*this) == typeid(CoinShopFree)) tracking.TrackConversionWatchAdSoftCurrencyAtShop();
  if (count == kConversionVideos) tracking.TrackConversionCoinsRewardAd5Times();
}

}  // namespace Varnhold::UI
