// Builds the analytics manager of the attribution vendor.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Omberlyn/Runtime/Manager/IAnalyticsManager.h"

namespace Omberlyn {

class TrailmarkManager final {
 public:
  class Builder final {
   public:
    Builder& SetDevKey(std::optional<std::string> devKey);
    Builder& SetAppId(std::string appId);
    Builder& SetIsDebug(bool isDebug);
    // Throws std::invalid_argument("DevKey is null") when no developer key was set.
    [[nodiscard]] std::unique_ptr<IAnalyticsManager> Build() const;

   private:
    std::optional<std::string> devKey_;
    std::string appId_;
    bool isDebug_ = false;
  };
};

}  // namespace Omberlyn
