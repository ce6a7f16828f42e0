// The engine side of the command receiver: the hidden object "AndroidShellCmdReceiver", kept
// across scenes, whose Listener feeds the shared receiver, and the command sender that calls it.
// It also answers "notification-tap" <id>, the desktop's way of tapping a shown notification.
// The app makes one once the engine runs and keeps it for the rest of the run.
#pragma once

#include <memory>

#include "Omberlyn/CmdReceiver/DefaultShellCmdReceiver.h"
#include "Omberlyn/CmdReceiver/ShellCmdSenderInfo.h"
#include "stage/core/Handle.h"
#include "stage/core/Object.h"

namespace Omberlyn::Extension::CmdReceiver {

class CmdReceiverHost final {
 public:
  static constexpr const char* kObjectName = "AndroidShellCmdReceiver";
  static constexpr const char* kTapCommand = "notification-tap";

  // Main thread, with an engine running.
  CmdReceiverHost(bool enableLog, stage::sdk::CommandChannelSettings settings);
  ~CmdReceiverHost();
  CmdReceiverHost(const CmdReceiverHost&) = delete;
  CmdReceiverHost& operator=(const CmdReceiverHost&) = delete;

  // The app's call once start-up has completed: the "--cmd" options go in now.
  void OnStartupCompleted() { senderInfo_->DeliverStartupCommands(); }
  [[nodiscard]] const ShellCmdSenderInfo& SenderInfo() const { return *senderInfo_; }

 private:
  // Sets the launch intent of the shown notification with that id, then raises focus-gained as
  // the app would see it on being opened. Bad ids are logged.
  static void TapNotification(const std::string& data);

  stage::Handle<stage::Object> object_;
  std::unique_ptr<ShellCmdSenderInfo> senderInfo_;
  DefaultShellCmdReceiver tapReceiver_;
};

}  // namespace Omberlyn::Extension::CmdReceiver
