/*
 * Ties the free-gems tile to its video allowance, which is read at creation, renewed at start when
 * due, and decides whether the tile shows. A tap reaches the owner's callback only while a video
 * is available. Once a video has been granted, PayReward counts it, refreshes the tile, raises the
 * wallet and reports the gems, in that order.
 */
#include "Varnhold/UI/Menu/GemShopFree.h"

#include <typeinfo>

#include "Varnhold/Analytics/AnalyticsController.h"
#include "Varnhold/Manager/Config/ConfigManager.h"
#include "Varnhold/Manager/PlayerData/FreeDataManager.h"
#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "Varnhold/Manager/PlayerRecord/ModuleTracking.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/UI/Menu/CoinShopFree.h"
#include "stage/core/Object.h"

namespace Varnhold::UI {

namespace {
constexpr std::int32_t kConversionVideos = 5;
// Row 1 of the gem shop is the free-gems entry.
constexpr std::int32_t kFreeGemsRow = 1;
}  // namespace

bool GemShopFree::HasAllowance() {
  return Manager::ServiceLocator::HasService<Manager::ConfigManager>() &&
         Manager::ServiceLocator::HasService<Manager::FreeDataManager>();
}

void GemShopFree::OnCreate() {
  GemShop::OnCreate();
  if (!HasAllowance()) return;
  allowance_ = FreeAllowance::Read(Manager::ServiceLocator::Resolve<Manager::ConfigManager>(),
                                   FreeAllowance::Currency::Gems);
}

void GemShopFree::OnStart() {
  if (HasAllowance()) allowance_.ResetIfDue();
  UpdateCountText();
}

void GemShopFree::UpdateCountText() {
  if (remainText && HasAllowance()) remainText->SetText(allowance_.CountText());
  // IsAvailable is virtual, so a further condition in a subclass also decides here whether the
  // tile shows.
  GetObject().SetActive(IsAvailable());
}

void GemShopFree::OnAdsButtonClicked() {
  if (!IsAvailable()) {
    if (remainText) flash_ = FlashRed(*remainText, Life());
    return;
  }
  GemShop::OnAdsButtonClicked();
}

void GemShopFree::OnReceiveReward() {
  const std::int32_t count = allowance_.CountOne();
  UpdateCountText();
  const auto& tracking = Manager::Module::Tracking();
  tracking.TrackConversionWatchAdHardCurrency();
  // An exact type test: the subclasses send the general conversion above but not the shop's own.
  if (typeid(*this) == typeid(GemShopFree)) tracking.TrackConversionWatchAdHardCurrencyAtShop();
  // Equality keeps this to a single count: 5 sends it, 4 and 6 do not.
  if (count == kConversionVideos) tracking.TrackConversionGemsRewardAd5Times();
}

const Manager::ElementShop& GemShopFree::FreeGemsRow() {
  return Manager::ServiceLocator::Resolve<Manager::StoreManager>().GetGemsPackage(kFreeGemsRow);
}

void GemShopFree::PayReward(const std::string& category) {
  const Manager::ElementShop& row = FreeGemsRow();
  OnReceiveReward();
  auto& wallet = Manager::ServiceLocator::Resolve<Manager::StoreManager>();
  // With 120 gems in the wallet and a row of 10, this stores 130.
  wallet.SetGems(wallet.Gems() + row.Amount);
  Analytics::AnalyticsController::GetInstance().TrackEventGemsRewarded(category, row.Package, row.Amount);
}

}  // namespace Varnhold::UI
