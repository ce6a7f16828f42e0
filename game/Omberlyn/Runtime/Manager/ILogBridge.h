// The backend below a log manager.
#pragma once

#include <string>

#include "stage/task/Task.h"

namespace Omberlyn::Internal {

class ILogBridge {
 public:
  virtual ~ILogBridge() = default;
  // True when the backend is ready to write.
  [[nodiscard]] virtual stage::Task<bool> Initialize() = 0;
  virtual void Log(const std::string& message) = 0;
};

}  // namespace Omberlyn::Internal
