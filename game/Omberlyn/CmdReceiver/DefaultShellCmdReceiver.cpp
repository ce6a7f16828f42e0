/*
 * Keeps a table of handlers by command and subscribes to the shared receiver until disposed. Each
 * message is looked up by its exact command, and its data goes to the handlers found there; a
 * command without any is ignored.
 */
#include "Omberlyn/CmdReceiver/DefaultShellCmdReceiver.h"

#include "Omberlyn/CmdReceiver/AndroidShellCmdReceiver.h"

namespace Omberlyn::Extension::CmdReceiver {

DefaultShellCmdReceiver::DefaultShellCmdReceiver(bool enableLog) {
  observerHandle_.AddObserver<CmdReceiveObserver>(AndroidShellCmdReceiver::GetInstance(enableLog),
                                                  {[this](const Message& message) { OnMessageReceived(message); }});
}

DefaultShellCmdReceiver::~DefaultShellCmdReceiver() { Dispose(); }

void DefaultShellCmdReceiver::AddHandler(const std::string& cmd, std::function<void(const std::string&)> onCmdReceived) {
  handlers_[cmd].push_back(std::move(onCmdReceived));
}

void DefaultShellCmdReceiver::RemoveAll() { handlers_.clear(); }

// The destructor calls this again after an explicit Dispose. The subscription must end before the
// object does, because its callback captures this.
void DefaultShellCmdReceiver::Dispose() {
  RemoveAll();
  observerHandle_.Dispose();
}

void DefaultShellCmdReceiver::OnMessageReceived(const Message& message) {
  const auto it = handlers_.find(message.Cmd);
  if (it == handlers_.end()) return;
  // A copy, so a handler may add handlers or dispose this receiver while the list runs.
  const auto handlers = it->second;
  for (const auto& handler : handlers) {
    // Calling an empty function would throw std::bad_function_call, so it is skipped.
    if (handler) handler(message.Data);
  }
}

}  // namespace Omberlyn::Extension::CmdReceiver
