// Writes library log lines to the engine's log at the ordinary level; ready at once.
#pragma once

#include "Omberlyn/Runtime/Manager/ILogBridge.h"

namespace Omberlyn::Internal {

class ShellLogBridge final : public ILogBridge {
 public:
  [[nodiscard]] stage::Task<bool> Initialize() override;
  void Log(const std::string& message) override;
};

}  // namespace Omberlyn::Internal
