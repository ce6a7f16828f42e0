// An analytics vendor that only writes to the engine log; ready at once.
#pragma once

#include "Omberlyn/Runtime/Manager/IAnalyticsBridge.h"

namespace Omberlyn::Internal {

class ShellAnalyticsBridge final : public IAnalyticsBridge {
 public:
  [[nodiscard]] stage::Task<bool> Initialize() override;
  void LogScreen(const std::optional<std::string>& name) override;
  void LogEvent(const std::string& name, const Parameters& parameters) override;
  void LogAdRevenue(AdNetwork mediationNetwork, const std::string& monetizationNetwork, double revenue,
                    const std::string& currencyCode, AdFormat format, const std::string& adUnit,
                    const Parameters& extraParameters) override;
};

}  // namespace Omberlyn::Internal
