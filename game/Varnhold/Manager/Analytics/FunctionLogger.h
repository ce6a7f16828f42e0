// The breadcrumb logger service: lines "file:line: member" (": message" added when there is one).
#pragma once

#include <string>
#include <string_view>

#include "Varnhold/Manager/Startup/IService.h"

namespace Varnhold::Manager {

class FunctionLogger : public IService {
 public:
  static constexpr std::string_view kServiceName = "FunctionLogger";

  virtual void Log(const std::string& message, const std::string& memberName, const std::string& sourceFilePath,
                   int sourceLineNumber) = 0;

  // The breadcrumb line: the last path component of the file, the line, the member, the message.
  [[nodiscard]] static std::string FormatLine(const std::string& message, const std::string& memberName,
                                              const std::string& sourceFilePath, int sourceLineNumber);
};

}  // namespace Varnhold::Manager
