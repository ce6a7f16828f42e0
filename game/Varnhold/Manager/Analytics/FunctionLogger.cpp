/*
 * Builds the one-line text of a breadcrumb.
 */
#include "Varnhold/Manager/Analytics/FunctionLogger.h"

#include <filesystem>

namespace Varnhold::Manager {

std::string FunctionLogger::FormatLine(const std::string& message, const std::string& memberName,
                                       const std::string& sourceFilePath, int sourceLineNumber) {
  // For "a/b/Shop.cpp", 12, "Open" and "ok" the line becomes "Shop.cpp:12: Open: ok"; with an
  // empty message it ends at "Open".
  std::string line = std::filesystem::path(sourceFilePath).filename().string() + ":" +
                     std::to_string(sourceLineNumber) + ": " + memberName;
  if (!message.empty()) line += ": " + message;
  return line;
}

}  // namespace Varnhold::Manager
