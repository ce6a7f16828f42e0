/*
 * Turns a text command into a Message once and passes that same object to the registered
 * observers. Blank text is ignored, and text that cannot be parsed is logged and reaches no
 * observer.
 */
#include "Omberlyn/CmdReceiver/AndroidShellCmdReceiver.h"

#include <exception>
#include <string>

#include "Omberlyn/Runtime/Manager/FastLog.h"
#include "Omberlyn/Runtime/Manager/TextChecks.h"

namespace Omberlyn::Extension::CmdReceiver {

AndroidShellCmdReceiver& AndroidShellCmdReceiver::GetInstance(bool enableLog) {
  // Built on the first call only, so enableLog counts just that once; later calls get the same
  // instance whatever they pass.
  static AndroidShellCmdReceiver instance(enableLog);
  return instance;
}

void AndroidShellCmdReceiver::Notify(std::string_view message) {
  if (Internal::IsBlank(message)) return;
  if (enableLog_) FastLog::Info("[ShellCmdReceiver] " + std::string(message));
  Message parsed;
  try {
    parsed = Message::Parse(message);
  } catch (const std::exception& error) {
    FastLog::Error(error.what());
    return;
  }
  // One failing handler must not keep the message from the receivers after it.
  DispatchEvent([&parsed](CmdReceiveObserver& observer) {
    // Observers may leave this handler unset.
    if (!observer.OnMessageReceived) return;
    try {
      observer.OnMessageReceived(parsed);
    } catch (const std::exception& error) {
      FastLog::Error(error.what());
    }
  });
}

}  // namespace Omberlyn::Extension::CmdReceiver
