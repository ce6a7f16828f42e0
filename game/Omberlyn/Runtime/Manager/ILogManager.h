// The library's log service: lines prefixed with their call site, held back until the backend
// has started.
#pragma once

#include <string>
#include <string_view>

#include "stage/task/Task.h"

namespace Omberlyn {

class ILogManager {
 public:
  static constexpr std::string_view ServiceName = "Omberlyn.ILogManager";
  using ServiceType = ILogManager;

  virtual ~ILogManager() = default;
  [[nodiscard]] virtual stage::Task<void> Initialize(float timeOut) = 0;
  virtual void Log(const std::string& message, const std::string& memberName, const std::string& sourceFilePath,
                   int sourceLineNumber) = 0;
};

}  // namespace Omberlyn
