// An analytics service over the attribution vendor alone: every game event with text values, and
// the conversions of its own list once it has started. The start-up does not use it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Varnhold/Manager/Analytics/AnalyticsManager.h"

namespace Varnhold::Manager {

class TrailmarkManager final : public AnalyticsManager {
 public:
  // The conversions the attribution vendor receives, in order.
  static constexpr std::array<std::string_view, 26> _trackEvents{
      "conversion_10_min_time_spend", "conversion_15_min_time_spend", "conversion_20_min_time_spend",
      "conversion_buy_booster_by_ad", "conversion_buy_booster_by_gems", "conversion_buy_first_booster",
      "conversion_complete_level_1", "conversion_complete_level_10", "conversion_complete_level_5",
      "conversion_complete_lv_1", "conversion_complete_lv_10", "conversion_create_pvp_room",
      "conversion_gift_from_subcription_guest", "conversion_hourly_gift_with_ad", "conversion_pvp_1_times",
      "conversion_pvp_5_times", "conversion_connect_facebook", "conversion_receive_hourly_gift",
      "conversion_used_boosters", "conversion_upgrade_character", "conversion_buy_booster_fail", "retention_D1",
      "retention_D3", "retention_D5", "retention_D10", "conversion_use_support_match"};

  // The developer key of the vendor account (a setting, see AnalyticsKeys).
  explicit TrailmarkManager(std::string devKey);

  // Kept: the vendor is initialised with the key and an empty app id, and started, once.
  [[nodiscard]] stage::Task<bool> Initialize() override;
  // Integer parameters as their decimal text.
  void TrackEvent(const std::string& action, const Analytics::AnalyticParameters& parameters) override;
  // Only once started, and only the names of the list.
  void TrackConversion(const std::string& eventName) override;

 private:
  std::string devKey_;
  bool _initialized = false;
  stage::Task<bool> _initializationTask;
};

}  // namespace Varnhold::Manager
