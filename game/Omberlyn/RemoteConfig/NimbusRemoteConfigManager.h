// The builder of the remote configuration the game uses: the SDK as vendor side, the defaults as
// fallback, both over the same defaults map.
#pragma once

#include <memory>

#include "Omberlyn/Runtime/Manager/IRemoteConfigManager.h"

namespace Omberlyn {

class NimbusRemoteConfigManager final {
 public:
  class Builder final {
   public:
    // Unset: a new empty map.
    Builder& SetDefaults(std::shared_ptr<RemoteConfigDefaults> defaults);
    Builder& SetUseRealTime(bool useRealTime);
    [[nodiscard]] std::unique_ptr<IRemoteConfigManager> Build() const;

   private:
    std::shared_ptr<RemoteConfigDefaults> defaults_;
    bool useRealTime_ = false;
  };
};

}  // namespace Omberlyn
