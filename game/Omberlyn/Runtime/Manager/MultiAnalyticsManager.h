// Fans every analytics call out to several managers, in array order.
#pragma once

#include <memory>
#include <vector>

#include "Omberlyn/Runtime/Manager/IAnalyticsManager.h"

namespace Omberlyn {

class MultiAnalyticsManager final : public IAnalyticsManager {
 public:
  explicit MultiAnalyticsManager(std::vector<std::shared_ptr<IAnalyticsManager>> items);

  // Starts every item at once and completes when all have; each item keeps its own start.
  [[nodiscard]] stage::Task<void> Initialize(float timeOut) override;
  void PushScreen(const std::string& screenName) override;
  // Asks every item; true when any popped.
  bool PopScreen() override;
  void PushParameter(const std::string& key, Value value) override;
  bool PopParameter(const std::string& key) override;
  void LogEvent(const std::string& name) override;
  // One and the same map goes to every item, so later items see what earlier ones added.
  void LogEvent(const std::string& name, Parameters& parameters) override;
  void LogEvent(const IAnalyticsEvent& analyticsEvent) override;
  void LogAdRevenue(AdNetwork mediationNetwork, const std::string& monetizationNetwork, double revenue,
                    const std::string& currencyCode, AdFormat format, const std::string& adUnit) override;
  using IAnalyticsManager::LogEvent;

 private:
  std::vector<std::shared_ptr<IAnalyticsManager>> items_;
};

}  // namespace Omberlyn
