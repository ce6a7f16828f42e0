// Direct library log calls at a fixed level. Texts are written exactly as given (never used as a
// format string), from any thread.
#pragma once

#include <string_view>

#include "stage/base/Log.h"

namespace Omberlyn {

class FastLog final {
 public:
  FastLog() = delete;

  static void Debug(std::string_view message) { Print(stage::LogLevel::Info, message); }
  static void Info(std::string_view message) { Print(stage::LogLevel::Info, message); }
  static void Warn(std::string_view message) { Print(stage::LogLevel::Warning, message); }
  static void Error(std::string_view message) { Print(stage::LogLevel::Error, message); }
  static void Print(stage::LogLevel level, std::string_view message) { stage::Log::Write(level, message); }
};

}  // namespace Omberlyn
