// The allowance of free-currency videos per period, from "option_config_v2", over the shared
// counters of FreeDataManager. A member that is absent, or a count or period of 0 or less, takes
// the built-in value: a remote text that drops a member must neither open unlimited videos nor
// hide the tiles for good.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Varnhold::Manager {
class ConfigManager;
}  // namespace Varnhold::Manager

namespace Varnhold::UI {

class FreeAllowance final {
 public:
  enum class Currency { Coins, Gems };

  FreeAllowance() = default;
  [[nodiscard]] static FreeAllowance Read(Manager::ConfigManager& config, Currency currency);

  [[nodiscard]] std::int32_t TotalFreeAds() const { return totalFreeAds_; }
  [[nodiscard]] std::int32_t ResetHours() const { return resetHours_; }
  // Coins only: the amount of the n-th video of a period.
  [[nodiscard]] const std::vector<std::int32_t>& Amounts() const { return amounts_; }

  // Videos taken in the current period.
  [[nodiscard]] std::int32_t Taken() const;
  [[nodiscard]] bool IsAvailable() const { return Taken() < totalFreeAds_; }
  // Starts a new period (count 0 from now) when the last one is over.
  void ResetIfDue() const;
  // Counts one granted video, saved at once; the new count.
  std::int32_t CountOne() const;
  // "({0}/{1})": the videos taken (at most the allowance) and the allowance.
  [[nodiscard]] std::string CountText() const;

 private:
  Currency currency_ = Currency::Coins;
  std::int32_t totalFreeAds_ = 0;
  std::int32_t resetHours_ = 0;
  std::vector<std::int32_t> amounts_;
};

}  // namespace Varnhold::UI
