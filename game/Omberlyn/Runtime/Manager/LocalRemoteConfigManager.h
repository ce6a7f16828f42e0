// A remote-configuration manager that answers from its defaults only.
#pragma once

#include <memory>

#include "Omberlyn/Runtime/Manager/IRemoteConfigManager.h"

namespace Omberlyn {

class LocalRemoteConfigManager final {
 public:
  class Builder final {
   public:
    Builder& SetDefaults(std::shared_ptr<RemoteConfigDefaults> defaults);
    [[nodiscard]] std::unique_ptr<IRemoteConfigManager> Build() const;

   private:
    std::shared_ptr<RemoteConfigDefaults> defaults_;
  };
};

}  // namespace Omberlyn
