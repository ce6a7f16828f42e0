// The platform-dependent half of Platform's queries.
#pragma once

#include <string>

#include "stage/task/Task.h"

namespace Omberlyn::Internal {

class IPlatformImpl {
 public:
  virtual ~IPlatformImpl() = default;
  [[nodiscard]] virtual std::string GetVersionCode() = 0;
  [[nodiscard]] virtual stage::Task<void> RequestTrackingAuthorization() = 0;
};

}  // namespace Omberlyn::Internal
