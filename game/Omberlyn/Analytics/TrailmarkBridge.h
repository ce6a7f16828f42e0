// The attribution vendor: events with text values and ad revenue by mediation kind.
#pragma once

#include <string>

#include "Omberlyn/Runtime/Manager/IAnalyticsBridge.h"

namespace Omberlyn::Internal {

class TrailmarkBridge final : public IAnalyticsBridge {
 public:
  TrailmarkBridge(std::string devKey, std::string appId, bool isDebug);

  // Initialises, sets debug, starts the revenue module and the SDK; answers true at once.
  [[nodiscard]] stage::Task<bool> Initialize() override;
  void LogScreen(const std::optional<std::string>& name) override;
  void LogEvent(const std::string& name, const Parameters& parameters) override;
  // Sent only with a network, a revenue above 0 and an ad unit.
  void LogAdRevenue(AdNetwork mediationNetwork, const std::string& monetizationNetwork, double revenue,
                    const std::string& currencyCode, AdFormat format, const std::string& adUnit,
                    const Parameters& extraParameters) override;

  // "1"/"0", decimal integers, the shortest round-trip number text with a point, the text
  // itself; nothing for null.
  [[nodiscard]] static std::optional<std::string> ValueText(const Value& value);

 private:
  std::string devKey_;
  std::string appId_;
  bool isDebug_;
};

}  // namespace Omberlyn::Internal
