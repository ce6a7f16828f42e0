// Breadcrumbs to the crash reporter's log, while its platform has started.
#pragma once

#include "Varnhold/Manager/Analytics/FunctionLogger.h"
#include "Varnhold/Manager/Analytics/NimbusManager.h"

namespace Varnhold::Manager {

class NimbusFunctionLogger final : public FunctionLogger {
 public:
  // The start-up's NimbusManager, which outlives the logger (both belong to the registry).
  explicit NimbusFunctionLogger(NimbusManager& nimbusManager) : nimbusManager_(nimbusManager) {}

  [[nodiscard]] stage::Task<bool> Initialize() override { return nimbusManager_.Initialize(); }
  void Log(const std::string& message, const std::string& memberName, const std::string& sourceFilePath,
           int sourceLineNumber) override {
    nimbusManager_.LogCrashReport(FormatLine(message, memberName, sourceFilePath, sourceLineNumber));
  }

 private:
  NimbusManager& nimbusManager_;
};

}  // namespace Varnhold::Manager
