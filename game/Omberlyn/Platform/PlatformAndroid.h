// The device build's platform calls. The app's Android side is the desktop stand-in, which takes
// the package's version code from the build.
#pragma once

#include "Omberlyn/Platform/IPlatformImpl.h"

namespace Omberlyn::Internal {

class PlatformAndroid final : public IPlatformImpl {
 public:
  // The package's version code as decimal text.
  [[nodiscard]] std::string GetVersionCode() override;
  // Android asks nothing: already complete.
  [[nodiscard]] stage::Task<void> RequestTrackingAuthorization() override;
};

}  // namespace Omberlyn::Internal
