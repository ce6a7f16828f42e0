// Screen tracking on the library's analytics manager, and the milestone conversions, each sent
// through the AnalyticsManager service (which sends a name at most once per install).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "Omberlyn/Runtime/Manager/IAnalyticsManager.h"
#include "stage/task/Task.h"

namespace Varnhold::Manager {

// Turns game events into conversion names. Apart from the purchase-count and retention methods,
// the wrappers hold no condition: each builds its string and passes it to TrackConversion at once,
// so callers decide when a milestone is reached. The only instance state is the screen manager,
// which conversions do not use.
class ModuleTracking final {
 public:
  // Counts are matched exactly, so the second, third and fifth purchase by ad each have a
  // conversion and the fourth has none.
  static constexpr std::array<std::int32_t, 3> PurchaseBoosterByAdTrackingTimes{2, 3, 5};
  // A separate list from the one for ads, so changing one leaves the other's milestones as they
  // are.
  static constexpr std::array<std::int32_t, 3> PurchaseBoosterByGemTrackingTimes{2, 3, 5};
  // Days are matched exactly too: a player seen only on days 2 and 4 sends no retention
  // conversion.
  static constexpr std::array<std::int32_t, 4> RetentionDays{1, 3, 5, 10};

  // Keeps the manager for screen tracking; screens before this are not tracked.
  [[nodiscard]] stage::Task<bool> InitializeAsync(std::shared_ptr<Omberlyn::IAnalyticsManager> analyticsManager);

  // Each push needs its own pop, since ScreenPopAll also takes just one screen off.
  void ScreenPush(const std::string& screen) const;
  void ScreenPop() const;
  // Pops the top screen once, exactly like ScreenPop.
  void ScreenPopAll() const;

  // The whole string identifies the conversion. The once-per-install rule goes by name, so
  // changing a literal below creates a new conversion that existing installs may send again.
  void TrackConversion(const std::string& action) const;

  void TrackConversionHourlyGiftWithAd() const { TrackConversion("conversion_hourly_gift_with_ad"); }
  // A name of its own; this call does not also send the plain hourly gift conversion.
  void TrackConversionHourlyGiftWithAdLv5() const { TrackConversion("conversion_hourly_gift_with_ad_lv_5"); }
  void TrackConversionClaimGiftFromSubscriptionGuest() const { TrackConversion("conversion_gift_from_subcription_guest"); }
  void TrackConversionClaimGiftFromSubscriptionVip() const { TrackConversion("conversion_gift_from_subcription_vip"); }
  // The booster's or defeat bonus's tracking name.
  void TrackConversionBuyBooster(const std::string& booster) const { TrackConversion("conversion_buy_booster_" + booster); }
  // The number is not filtered here: 4 gives "conversion_tap_upgrade_4_times", and each different
  // number is another name.
  void TrackConversionTapUpgrade(std::int32_t times) const { TrackConversion(Times("conversion_tap_upgrade_", times)); }
  // The 5 is fixed text in the name, so the counting is up to the caller.
  void TrackConversionGemsRewardAd5Times() const { TrackConversion("conversion_gems_reward_ad_5_times"); }
  void TrackConversionCoinsRewardAd5Times() const { TrackConversion("conversion_coins_reward_ad_5_times"); }
  void TrackConversionRewardAdPlayAgainWithSupport() const { TrackConversion("conversion_reward_ad_support"); }
  void TrackConversionRewardAdReinforcement() const { TrackConversion("conversion_reward_ad_reinforcement"); }
  void TrackConversionRewardAdHireTroop() const { TrackConversion("conversion_reward_ad_hire_troop"); }
  void TrackConversionWatchAdHardCurrency() const { TrackConversion("conversion_watch_ad_hard_currency"); }
  void TrackConversionWatchAdSoftCurrency() const { TrackConversion("conversion_watch_ad_soft_currency"); }
  void TrackConversionWatchAdHardCurrencyAtShop() const { TrackConversion("conversion_watch_ad_hard_currency_shop"); }
  void TrackConversionWatchAdSoftCurrencyAtShop() const { TrackConversion("conversion_watch_ad_soft_currency_shop"); }
  void TrackConversionWatchAd() const { TrackConversion("conversion_watch_ad"); }
  // With 10 this sends "conversion_watch_ad_10_times"; the plain "conversion_watch_ad" is not
  // implied and needs its own call.
  void TrackConversionWatchAdNTimes(std::int32_t times) const { TrackConversion(Times("conversion_watch_ad_", times)); }
  void TrackConversionClickedAd() const { TrackConversion("conversion_clicked_ad"); }
  void TrackConversionClickedAdNTimes(std::int32_t times) const { TrackConversion(Times("conversion_clicked_ad_", times)); }
  void TrackConversionClickedAdBanner() const { TrackConversion("conversion_clicked_ad_banner"); }
  void TrackConversionClickedAdInterstital() const { TrackConversion("conversion_clicked_interstital"); }
  void TrackConversionClickedAdReward() const { TrackConversion("conversion_clicked_ad_reward"); }
  // Carries no number, so it is a different name from the counted ones, such as
  // "conversion_buy_booster_by_ad_2_times".
  void TrackConversionPurchaseBoosterByAd() const { TrackConversion("conversion_buy_booster_by_ad"); }
  void TrackConversionPurchaseBoosterByGems() const { TrackConversion("conversion_buy_booster_by_gems"); }
  void TrackConversionPurchaseFirstBooster() const { TrackConversion("conversion_buy_first_booster"); }
  // The user record's counter, raised by the caller first, when it is one of the tracked counts.
  void TrackConversionPurchaseBoosterByAdNTimes() const;
  // Called before the counter is raised at the third purchase, it would test 2 and build the name
  // for two purchases.
  void TrackConversionPurchaseBoosterByGemsNTimes() const;
  // "retention_D{n}" when the calendar days since the first day are one of RetentionDays.
  void TrackConversionRetention() const;
  // For 10 the name is "conversion_10_min_time_spend"; the ending differs from "_times", so the
  // Times helper does not fit.
  void TrackConversionNMinTimeSpend(std::int32_t min) const {
    TrackConversion("conversion_" + std::to_string(min) + "_min_time_spend");
  }
  void TrackConversionPvPNTimes(std::int32_t n) const { TrackConversion(Times("conversion_pvp_", n)); }
  void TrackConversionTutorialCompleted() const { TrackConversion("conversion_tutorial_completed"); }
  // The 4 here and the 8 in the next name are literal parts of the names; nothing is counted.
  void TrackConversionDoneMinerTutorial() const { TrackConversion("conversion_tutorial_done_4_miner"); }
  void TrackConversionDoneSwordTutorial() const { TrackConversion("conversion_tutorial_done_8_swords"); }
  void TrackConversionDoneAttackTutorial() const { TrackConversion("conversion_tutorial_done_attack"); }
  void TrackConversionDoneSwipeTutorial() const { TrackConversion("conversion_tutorial_done_swipe"); }
  // Level 5 gives "conversion_complete_lv_5", a different name from the
  // "conversion_complete_level_5" of TrackConversionCompleteLevelN, so the two are not
  // interchangeable.
  void TrackConversionCompleteLvN(std::int32_t level) const {
    TrackConversion("conversion_complete_lv_" + std::to_string(level));
  }
  void TrackConversionCompleteLevelN(std::int32_t level) const {
    TrackConversion("conversion_complete_level_" + std::to_string(level));
  }
  // Times 3 and day 2 give "conversion_app_open_3_times_in_d2". Both arguments have the same type,
  // so swapping them still compiles but sends "conversion_app_open_2_times_in_d3".
  void TrackConversionAppOpenXTimesInDY(std::int32_t times, std::int32_t day) const {
    TrackConversion("conversion_app_open_" + std::to_string(times) + "_times_in_d" + std::to_string(day));
  }
  // The added "first_" keeps these names apart from those of the method above for the same
  // numbers.
  void TrackConversionAppOpenXTimesInFirstDY(std::int32_t times, std::int32_t day) const {
    TrackConversion("conversion_app_open_" + std::to_string(times) + "_times_in_first_d" + std::to_string(day));
  }
  void TrackReceiveHourlyGift() const { TrackConversion("conversion_receive_hourly_gift"); }
  void TrackUsedBooster() const { TrackConversion("conversion_used_boosters"); }
  void TrackUseMatchSupport() const { TrackConversion("conversion_use_support_match"); }
  void TrackBuyBoosterFail() const { TrackConversion("conversion_buy_booster_fail"); }
  void TrackUpgradeCharacter() const { TrackConversion("conversion_upgrade_character"); }

 private:
  // Puts no separator before the number, so the prefix must end with "_"; the ending is "_times"
  // even for 1.
  [[nodiscard]] static std::string Times(const std::string& prefix, std::int32_t times) {
    return prefix + std::to_string(times) + "_times";
  }
  // The array length is deduced, so the tracked lists may differ in size. The body is in the .cpp
  // file, so new callers belong there as well.
  template <std::size_t N>
  void TrackCountIn(std::int32_t count, const std::array<std::int32_t, N>& tracked, const std::string& prefix) const;

  // Null until InitializeAsync stores one; the shared ownership then keeps the manager alive for
  // as long as this module holds it.
  std::shared_ptr<Omberlyn::IAnalyticsManager> _analyticsManager;
};

}  // namespace Varnhold::Manager
