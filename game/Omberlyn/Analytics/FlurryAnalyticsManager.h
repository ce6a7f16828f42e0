// Builds the analytics manager of the start-only vendor; the vendor starts inside Build.
#pragma once

#include <memory>
#include <string>

#include "Omberlyn/Runtime/Manager/IAnalyticsManager.h"

namespace Omberlyn {

class FlurryAnalyticsManager final {
 public:
  class Builder final {
   public:
    Builder& SetAndroidApiKey(std::string apiKey);
    [[nodiscard]] std::unique_ptr<IAnalyticsManager> Build() const;

   private:
    std::string androidApiKey_;
  };
};

}  // namespace Omberlyn
