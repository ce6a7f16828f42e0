// The game's analytics service over the library: game events to the typed-parameter vendor only,
// each conversion once per install to both vendors, with the list of conversions already sent
// kept under "MultiAnalyticsManager_tracked".
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Omberlyn/Runtime/Manager/IAnalyticsManager.h"
#include "Varnhold/Manager/Analytics/AnalyticsKeys.h"
#include "Varnhold/Manager/Analytics/AnalyticsManager.h"
#include "Varnhold/Manager/Storage/SaveKeys.h"

namespace Varnhold::Manager {

class MultiAnalyticsManager final : public AnalyticsManager {
 public:
  static constexpr std::string_view KeyTrackedEvent = SaveKeys::kMultiAnalyticsManagerTracked;

  // Builds the three vendor managers through the library (the start-only one is only built).
  MultiAnalyticsManager();
  explicit MultiAnalyticsManager(const AnalyticsKeys& keys);
  // Over ready-made typed-parameter and attribution managers (tests give recording ones).
  MultiAnalyticsManager(std::shared_ptr<Omberlyn::IAnalyticsManager> typedManager,
                        std::shared_ptr<Omberlyn::IAnalyticsManager> attributionManager);

  // Starts both vendor managers with a 2 s time-out and answers true; kept for later calls.
  [[nodiscard]] stage::Task<bool> Initialize() override;
  void TrackEvent(const std::string& action, const Analytics::AnalyticParameters& parameters) override;
  // A blank name or one already sent is ignored. A new name is handed to the library (which
  // queues it until the vendors have started), recorded and flushed to disk at once.
  void TrackConversion(const std::string& eventName) override;

  // The combined manager of both vendors, shared with the services that report through it.
  [[nodiscard]] const std::shared_ptr<Omberlyn::IAnalyticsManager>& Bridge() const { return _multiAnalyticsManager; }
  [[nodiscard]] const std::vector<std::string>& Tracked() const { return _tracked; }

 private:
  // The vendor managers, built in the vendors' required order.
  struct Vendors {
    std::shared_ptr<Omberlyn::IAnalyticsManager> typedManager;
    std::shared_ptr<Omberlyn::IAnalyticsManager> attributionManager;
  };
  explicit MultiAnalyticsManager(Vendors vendors);
  [[nodiscard]] static Vendors BuildVendors(const AnalyticsKeys& keys);
  [[nodiscard]] stage::Task<bool> Start();
  void LoadTracked();

  std::vector<std::string> _tracked;
  stage::Task<bool> _initializationTask;
  std::shared_ptr<Omberlyn::IAnalyticsManager> _nimbusAnalytic;
  std::shared_ptr<Omberlyn::IAnalyticsManager> _multiAnalyticsManager;
};

}  // namespace Varnhold::Manager
