// An analytics service over the typed-parameter vendor alone, gated by the crash reporter's
// platform start. The start-up does not use it.
#pragma once

#include "Varnhold/Manager/Analytics/AnalyticsManager.h"
#include "Varnhold/Manager/Analytics/NimbusManager.h"

namespace Varnhold::Manager {

class NimbusAnalyticsManager final : public AnalyticsManager {
 public:
  static constexpr std::int64_t kSessionTimeoutSeconds = 30 * 60;

  // The platform start it waits for; it must outlive the service.
  explicit NimbusAnalyticsManager(NimbusManager& nimbusManager);

  // Kept: once the platform has started, collection is turned on with a 30-minute session
  // time-out; false when the platform does not start.
  [[nodiscard]] stage::Task<bool> Initialize() override;
  // Only once started: text parameters as text, integers as 64-bit integers.
  void TrackEvent(const std::string& action, const Analytics::AnalyticParameters& parameters) override;
  // The event by its name alone.
  void TrackConversion(const std::string& eventName) override;

 private:
  [[nodiscard]] stage::Task<bool> Start();

  NimbusManager& nimbusManager;
  bool initialized = false;
  stage::Task<bool> initializationTask;
};

}  // namespace Varnhold::Manager
