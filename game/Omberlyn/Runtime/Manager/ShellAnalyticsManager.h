// An analytics manager over the engine log (the ads service's default).
#pragma once

#include "Omberlyn/Runtime/Manager/BaseAnalyticsManager.h"

namespace Omberlyn {

class ShellAnalyticsManager final : public Internal::BaseAnalyticsManager {
 public:
  ShellAnalyticsManager();
};

}  // namespace Omberlyn
