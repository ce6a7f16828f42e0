/*
 * Passes start and messages on to the loggers it owns. Log does not look at the start's result, so
 * a logger that failed or was never reached still receives messages.
 */
#include "Varnhold/Manager/Analytics/MultiFunctionLogger.h"

namespace Varnhold::Manager {

stage::Task<bool> MultiFunctionLogger::Initialize() {
  for (const auto& logger : loggers_) {
    if (!co_await logger->Initialize()) co_return false;
  }
  co_return true;
}

void MultiFunctionLogger::Log(const std::string& message, const std::string& memberName,
                              const std::string& sourceFilePath, int sourceLineNumber) {
  for (const auto& logger : loggers_) logger->Log(message, memberName, sourceFilePath, sourceLineNumber);
}

}  // namespace Varnhold::Manager
