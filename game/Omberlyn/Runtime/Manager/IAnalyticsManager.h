// The library's analytics service.
#pragma once

#include <string>
#include <string_view>

#include "Omberlyn/Runtime/Manager/AdFormat.h"
#include "Omberlyn/Runtime/Manager/AdNetwork.h"
#include "Omberlyn/Runtime/Manager/IAnalyticsEvent.h"
#include "Omberlyn/Runtime/Manager/Parameters.h"
#include "stage/task/Task.h"

namespace Omberlyn {

class IAnalyticsManager {
 public:
  static constexpr std::string_view ServiceName = "Omberlyn.IAnalyticsManager";
  using ServiceType = IAnalyticsManager;

  virtual ~IAnalyticsManager() = default;
  [[nodiscard]] virtual stage::Task<void> Initialize(float timeOut) = 0;
  virtual void PushScreen(const std::string& screenName) = 0;
  virtual bool PopScreen() = 0;
  virtual void PushParameter(const std::string& key, Value value) = 0;
  virtual bool PopParameter(const std::string& key) = 0;
  virtual void LogEvent(const std::string& name) = 0;
  // Completes `parameters` in place (global parameters, "screen") before it is sent.
  virtual void LogEvent(const std::string& name, Parameters& parameters) = 0;
  virtual void LogEvent(const IAnalyticsEvent& analyticsEvent) = 0;
  virtual void LogAdRevenue(AdNetwork mediationNetwork, const std::string& monetizationNetwork, double revenue,
                            const std::string& currencyCode, AdFormat format, const std::string& adUnit) = 0;

  // For callers that do not look at the completed map.
  void LogEvent(const std::string& name, Parameters&& parameters) { LogEvent(name, parameters); }
};

}  // namespace Omberlyn
