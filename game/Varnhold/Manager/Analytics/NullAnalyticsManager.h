// An analytics service that reports nothing (tests, runs without analytics).
#pragma once

#include "Varnhold/Manager/Analytics/AnalyticsManager.h"

namespace Varnhold::Manager {

class NullAnalyticsManager final : public AnalyticsManager {
 public:
  [[nodiscard]] stage::Task<bool> Initialize() override { return stage::Task<bool>::FromResult(true); }
  void TrackEvent(const std::string& /*action*/, const Analytics::AnalyticParameters& /*parameters*/) override {}
  void TrackConversion(const std::string& /*eventName*/) override {}
};

}  // namespace Varnhold::Manager
