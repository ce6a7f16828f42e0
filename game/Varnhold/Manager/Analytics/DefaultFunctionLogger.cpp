/*
 * Sends each breadcrumb to the engine log at info level, after the base class has put the line
 * together.
 */
#include "Varnhold/Manager/Analytics/DefaultFunctionLogger.h"

#include "stage/base/Log.h"

namespace Varnhold::Manager {

void DefaultFunctionLogger::Log(const std::string& message, const std::string& memberName,
                                const std::string& sourceFilePath, int sourceLineNumber) {
  stage::Log::Info(FormatLine(message, memberName, sourceFilePath, sourceLineNumber));
}

}  // namespace Varnhold::Manager
