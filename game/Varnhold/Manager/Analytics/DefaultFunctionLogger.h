// Breadcrumbs to the engine log.
#pragma once

#include "Varnhold/Manager/Analytics/FunctionLogger.h"

namespace Varnhold::Manager {

// Writes breadcrumbs straight to the engine log; it has nothing to start, so Initialize answers
// with a finished task holding true.
class DefaultFunctionLogger final : public FunctionLogger {
 public:
  [[nodiscard]] stage::Task<bool> Initialize() override { return stage::Task<bool>::FromResult(true); }
  void Log(const std::string& message, const std::string& memberName, const std::string& sourceFilePath,
           int sourceLineNumber) override;
};

}  // namespace Varnhold::Manager
