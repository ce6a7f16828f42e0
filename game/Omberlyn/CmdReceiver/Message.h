// A command from the Android side: {"cmd": ..., "data": ...}.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Omberlyn::Extension::CmdReceiver {

struct Message {
  std::string Cmd;
  std::string Data;

  // Throws std::invalid_argument for text that is not a JSON object with a text "cmd", or whose
  // "data" is there but not a text; a missing "data" reads as "".
  [[nodiscard]] static Message Parse(std::string_view text);
};

struct CmdReceiveObserver {
  std::function<void(const Message&)> OnMessageReceived;
};

}  // namespace Omberlyn::Extension::CmdReceiver
