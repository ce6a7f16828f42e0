// The vendor side of one analytics manager: converts and forwards, nothing else.
#pragma once

#include <optional>
#include <string>

#include "Omberlyn/Runtime/Manager/AdFormat.h"
#include "Omberlyn/Runtime/Manager/AdNetwork.h"
#include "Omberlyn/Runtime/Manager/Parameters.h"
#include "stage/task/Task.h"

namespace Omberlyn::Internal {

class IAnalyticsBridge {
 public:
  virtual ~IAnalyticsBridge() = default;
  // True when the vendor is ready.
  [[nodiscard]] virtual stage::Task<bool> Initialize() = 0;
  // An empty name: no screen is current any more.
  virtual void LogScreen(const std::optional<std::string>& name) = 0;
  virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
  virtual void LogAdRevenue(AdNetwork mediationNetwork, const std::string& monetizationNetwork, double revenue,
                            const std::string& currencyCode, AdFormat format, const std::string& adUnit,
                            const Parameters& extraParameters) = 0;
};

}  // namespace Omberlyn::Internal
