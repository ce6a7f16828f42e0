// The one receiver of raw command messages; every DefaultShellCmdReceiver observes it. The
// engine-side listener object and the command channel hand it each message through Notify.
#pragma once

#include <string_view>

#include "Omberlyn/CmdReceiver/Message.h"
#include "Omberlyn/Runtime/Manager/ObserverManager.h"

namespace Omberlyn::Extension::CmdReceiver {

class AndroidShellCmdReceiver final : public ObserverManager<CmdReceiveObserver> {
 public:
  // The enableLog of the first call is the one kept.
  [[nodiscard]] static AndroidShellCmdReceiver& GetInstance(bool enableLog);

  // Main thread. Blank texts are ignored; a text that is not a message, or a handler that
  // throws, is logged and ends this message's dispatch.
  void Notify(std::string_view message);

  [[nodiscard]] bool EnableLog() const { return enableLog_; }

 private:
  explicit AndroidShellCmdReceiver(bool enableLog) : enableLog_(enableLog) {}

  bool enableLog_;
};

}  // namespace Omberlyn::Extension::CmdReceiver
