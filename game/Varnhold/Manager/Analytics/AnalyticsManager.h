// The game's analytics service: its gameplay and economy events, and its one-time conversions.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Varnhold/Analytics/AnalyticParameter.h"
#include "Varnhold/Manager/Startup/IService.h"

namespace Varnhold::Manager {

class AnalyticsManager : public IService {
 public:
  static constexpr std::string_view kServiceName = "AnalyticsManager";

  virtual void TrackEvent(const std::string& action, const Analytics::AnalyticParameters& parameters) = 0;
  // A milestone counted once per install.
  virtual void TrackConversion(const std::string& eventName) = 0;

  // Runs `action` on the registered service. Analytics never interrupts the game: without a
  // service (before start-up completes) or when the call throws, `what` is logged and dropped.
  static void Deliver(const std::string& what, const std::function<void(AnalyticsManager&)>& action);
};

}  // namespace Varnhold::Manager
