// The editor's platform calls: no package, so no version code.
#pragma once

#include "Omberlyn/Platform/IPlatformImpl.h"

namespace Omberlyn::Internal {

class PlatformEditor final : public IPlatformImpl {
 public:
  // Always "-1".
  [[nodiscard]] std::string GetVersionCode() override;
  [[nodiscard]] stage::Task<void> RequestTrackingAuthorization() override;
};

}  // namespace Omberlyn::Internal
