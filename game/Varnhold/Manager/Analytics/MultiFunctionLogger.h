// Every breadcrumb to several loggers, in array order.
#pragma once

#include <memory>
#include <vector>

#include "Varnhold/Manager/Analytics/FunctionLogger.h"

namespace Varnhold::Manager {

class MultiFunctionLogger final : public FunctionLogger {
 public:
  explicit MultiFunctionLogger(std::vector<std::unique_ptr<FunctionLogger>> loggers) : loggers_(std::move(loggers)) {}

  // Starts the loggers one after another; the first that answers false ends the start with false.
  [[nodiscard]] stage::Task<bool> Initialize() override;
  void Log(const std::string& message, const std::string& memberName, const std::string& sourceFilePath,
           int sourceLineNumber) override;

 private:
  std::vector<std::unique_ptr<FunctionLogger>> loggers_;
};

}  // namespace Varnhold::Manager
