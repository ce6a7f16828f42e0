// Handlers of commands from the Android side, by command.
#pragma once

#include <functional>
#include <string>

namespace Omberlyn::Extension::CmdReceiver {

class IShellCmdReceiver {
 public:
  virtual ~IShellCmdReceiver() = default;
  virtual void AddHandler(const std::string& cmd, std::function<void(const std::string&)> onCmdReceived) = 0;
  virtual void Dispose() = 0;
};

}  // namespace Omberlyn::Extension::CmdReceiver
