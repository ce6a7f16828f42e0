// The desktop stand-in for the Android side's command sender: every command from the command
// channel (or a "--cmd" option) reaches the named method of the named engine object, on the main
// thread.
#pragma once

#include <memory>
#include <string>

#include "stage/sdk/CommandChannel.h"

namespace Omberlyn::Extension::CmdReceiver {

class ShellCmdSenderInfo final {
 public:
  ShellCmdSenderInfo(std::string objectName, std::string methodName, bool enableLog,
                     stage::sdk::CommandChannelSettings settings);

  // Main thread, once start-up has completed: delivers the "--cmd" options, once.
  void DeliverStartupCommands() { channel_->DeliverStartupCommands(); }
  [[nodiscard]] const stage::sdk::CommandChannel& Channel() const { return *channel_; }

 private:
  std::unique_ptr<stage::sdk::CommandChannel> channel_;
};

}  // namespace Omberlyn::Extension::CmdReceiver
