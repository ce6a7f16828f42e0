// The "test-notification" command: schedules a test notification described by the command's data,
// "<basic|banner>-<time|day>-<seconds or hour>[-<repeat seconds or minute>[-<title>[-<body>[-<background>]]]]".
#pragma once

#include <memory>
#include <string>

#include "Omberlyn/CmdReceiver/IShellCmdReceiver.h"
#include "Omberlyn/Notifications/IShellMobileNotification.h"

namespace Omberlyn::Notifications {

class CmdListener final {
 public:
  static constexpr const char* kCommand = "test-notification";

  // Registers the command on a receiver of its own; notification must outlive this listener.
  CmdListener(IShellMobileNotification& notification, bool enableLog, std::string productName);
  ~CmdListener();
  CmdListener(const CmdListener&) = delete;
  CmdListener& operator=(const CmdListener&) = delete;

  void Dispose();
  // The command's handler; errors in the data are logged and schedule nothing.
  void OnTestNotification(const std::string& data);

 private:
  std::unique_ptr<Extension::CmdReceiver::IShellCmdReceiver> cmdReceiver_;
  IShellMobileNotification& notification_;
  std::string testTitle_;
};

}  // namespace Omberlyn::Notifications
