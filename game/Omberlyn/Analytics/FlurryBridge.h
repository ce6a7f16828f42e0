// The start-only analytics vendor: configured and started when built, then does nothing.
#pragma once

#include <string_view>

#include "Omberlyn/Runtime/Manager/IAnalyticsBridge.h"

namespace Omberlyn {

class FlurryBridge final : public Internal::IAnalyticsBridge {
 public:
  explicit FlurryBridge(std::string_view apiKey);

  [[nodiscard]] stage::Task<bool> Initialize() override;
  void LogScreen(const std::optional<std::string>&) override {}
  void LogEvent(const std::string&, const Parameters&) override {}
  void LogAdRevenue(AdNetwork, const std::string&, double, const std::string&, AdFormat, const std::string&,
                    const Parameters&) override {}
};

}  // namespace Omberlyn
