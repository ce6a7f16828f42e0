// The typed-parameter analytics vendor: screen views, events with 0, 1 or several typed
// parameters, and ad impressions.
#pragma once

#include "Omberlyn/Runtime/Manager/IAnalyticsBridge.h"

namespace Omberlyn::Internal {

class NimbusAnalyticsBridge final : public IAnalyticsBridge {
 public:
  // The platform's shared dependency check.
  [[nodiscard]] stage::Task<bool> Initialize() override;
  void LogScreen(const std::optional<std::string>& name) override;
  // A null parameter is logged and left out instead of failing the whole event.
  void LogEvent(const std::string& name, const Parameters& parameters) override;
  // Nothing for Adnook mediation; "ad_impression" or "ad_impression_error" with six parameters.
  void LogAdRevenue(AdNetwork mediationNetwork, const std::string& monetizationNetwork, double revenue,
                    const std::string& currencyCode, AdFormat format, const std::string& adUnit,
                    const Parameters& extraParameters) override;
};

}  // namespace Omberlyn::Internal
