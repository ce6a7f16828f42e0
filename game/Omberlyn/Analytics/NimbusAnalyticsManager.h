// Builds the analytics manager of the typed-parameter vendor.
#pragma once

#include <memory>

#include "Omberlyn/Runtime/Manager/IAnalyticsManager.h"

namespace Omberlyn {

class NimbusAnalyticsManager final {
 public:
  class Builder final {
   public:
    [[nodiscard]] std::unique_ptr<IAnalyticsManager> Build() const;
  };
};

}  // namespace Omberlyn
