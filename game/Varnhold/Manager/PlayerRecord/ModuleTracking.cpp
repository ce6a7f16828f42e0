/*
 * Sends screen changes and milestone conversions to analytics over two separate routes. Screens go
 * to the manager given to InitializeAsync and are dropped while there is none; conversions go by
 * name through AnalyticsManager::Deliver and do not need that manager. The milestone methods read
 * their counts and the first day from Module::User(), so the user record must be up to date before
 * they are called.
 */
#include "Varnhold/Manager/PlayerRecord/ModuleTracking.h"

#include <algorithm>

#include "Varnhold/Manager/Analytics/AnalyticsManager.h"
#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "stage/base/DateTime.h"
#include "stage/base/Log.h"

namespace Varnhold::Manager {

stage::Task<bool> ModuleTracking::InitializeAsync(std::shared_ptr<Omberlyn::IAnalyticsManager> analyticsManager) {
  _analyticsManager = std::move(analyticsManager);
  return stage::Task<bool>::FromResult(true);
}

void ModuleTracking::ScreenPush(const std::string& screen) const {
  if (_analyticsManager) _analyticsManager->PushScreen(screen);
}

void ModuleTracking::ScreenPop() const {
  if (_analyticsManager) (void)_analyticsManager->PopScreen();
}

void ModuleTracking::ScreenPopAll() const { ScreenPop(); }

void ModuleTracking::TrackConversion(const std::string& action) const {
  AnalyticsManager::Deliver(action, [&](AnalyticsManager& manager) { manager.TrackConversion(action); });
}

// Defined here because its two callers are in this file. The count has to equal a tracked value: 3
// sends "conversion_buy_booster_by_ad_3_times", 4 is only logged, and a count that jumps from 1 to
// 4 sends neither 2 nor 3.
template <std::size_t N>
void ModuleTracking::TrackCountIn(std::int32_t count, const std::array<std::int32_t, N>& tracked,
                                  const std::string& prefix) const {
  stage::Log::Info("[Booster] " + std::to_string(count));
  if (std::find(tracked.begin(), tracked.end(), count) != tracked.end()) TrackConversion(Times(prefix, count));
}

void ModuleTracking::TrackConversionPurchaseBoosterByAdNTimes() const {
  TrackCountIn(Module::User().PurchaseBoosterByAdsCount(), PurchaseBoosterByAdTrackingTimes,
               "conversion_buy_booster_by_ad_");
}

void ModuleTracking::TrackConversionPurchaseBoosterByGemsNTimes() const {
  TrackCountIn(Module::User().PurchaseBoosterByGemCount(), PurchaseBoosterByGemTrackingTimes,
               "conversion_buy_booster_by_gems_");
}

void ModuleTracking::TrackConversionRetention() const {
  const stage::DateTime firstDay = Module::User().FirstDate();
  // Zero ticks mean that no first day has been recorded yet.
  if (firstDay.Ticks() == 0) return;
  // Calendar days, so a first play late in the day still counts the next day as day 1.
  const auto days = stage::DaysFromCivil(stage::DateTime::Now().Civil().date) - stage::DaysFromCivil(firstDay.Civil().date);
  // A first day on the 1st and today on the 4th give 3 and send "retention_D3"; the 3rd gives 2
  // and sends nothing.
  if (std::find(RetentionDays.begin(), RetentionDays.end(), days) != RetentionDays.end()) {
    TrackConversion("retention_D" + std::to_string(days));
  }
}

}  // namespace Varnhold::Manager
