// What every analytics vendor shares: the start raced against a time-out, the queue of calls
// made before the vendor answered, the screen stack and the global parameters.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Omberlyn/Runtime/Manager/GatedQueue.h"
#include "Omberlyn/Runtime/Manager/IAnalyticsBridge.h"
#include "Omberlyn/Runtime/Manager/IAnalyticsManager.h"
#include "stage/base/Liveness.h"

namespace Omberlyn::Internal {

class BaseAnalyticsManager : public IAnalyticsManager {
 public:
  // Calls held while the vendor has not answered; beyond this the oldest is dropped.
  static constexpr std::size_t kMaxPendingActions = 1000;

  explicit BaseAnalyticsManager(std::unique_ptr<IAnalyticsBridge> bridge);

  [[nodiscard]] stage::Task<void> Initialize(float timeOut) override;
  void PushScreen(const std::string& screenName) override;
  bool PopScreen() override;
  void PushParameter(const std::string& key, Value value) override;
  bool PopParameter(const std::string& key) override;
  void LogEvent(const std::string& name) override;
  // A queued call keeps a copy of the completed map, so the vendor sees the "screen" and the
  // global parameters of the moment of the call.
  void LogEvent(const std::string& name, Parameters& parameters) override;
  void LogEvent(const IAnalyticsEvent& analyticsEvent) override;
  void LogAdRevenue(AdNetwork mediationNetwork, const std::string& monetizationNetwork, double revenue,
                    const std::string& currencyCode, AdFormat format, const std::string& adUnit) override;
  using IAnalyticsManager::LogEvent;

 private:
  // Queue while unanswered, call when started, drop when the vendor said no.
  void Dispatch(std::function<void()> action);
  // A throwing bridge call is logged and does not stop the calls after it.
  static void Run(const std::function<void()>& action);

  std::unique_ptr<IAnalyticsBridge> bridge_;
  GatedQueue<std::function<void()>> pendingActions_;
  Parameters parameters_;
  std::vector<std::string> screens_;
  stage::Task<void> initializer_;
  bool warnedAboutQueue_ = false;
  stage::LifeAnchor life_;
};

}  // namespace Omberlyn::Internal
