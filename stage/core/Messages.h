// Named method calls with a text argument, addressed to an object by name (the command channel).
#pragma once

#include <string>
#include <string_view>

namespace stage {

class Messages final {
 public:
  // Calls the handler registered for method on every component of the first active object named
  // objectName. False, with a log line, when there is no such object or no such handler.
  static bool Send(std::string_view objectName, const std::string& method, const std::string& argument);
};

}  // namespace stage
