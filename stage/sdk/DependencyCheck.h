// Stand-in for the platform's dependency check that the vendor SDKs run before their first use.
#pragma once

#include <cstdint>
#include <string_view>

#include "stage/task/Task.h"

namespace stage::sdk {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};

[[nodiscard]] std::string_view DependencyStatusName(DependencyStatus status);
// "available", "missing", ... as written by DependencyStatusName; anything else is "other".
[[nodiscard]] DependencyStatus DependencyStatusFromName(std::string_view name);

struct DependencySettings {
  DependencyStatus status = DependencyStatus::Available;
  bool fails = false;         // the check ends with an error instead of a status
  std::int64_t delayMs = 0;   // real time before the answer
};

class DependencyCheck final {
 public:
  explicit DependencyCheck(DependencySettings settings) : settings_(settings) {}

  [[nodiscard]] Task<DependencyStatus> CheckAndFixDependencies();
  [[nodiscard]] int CallCount() const { return callCount_; }

 private:
  DependencySettings settings_;
  int callCount_ = 0;
};

}  // namespace stage::sdk
