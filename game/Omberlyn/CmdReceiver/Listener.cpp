/*
 * Passes each text sent to the object's registered method on to the callback given by Init; until
 * then texts are dropped.
 */
#include "Omberlyn/CmdReceiver/Listener.h"

#include "Omberlyn/Runtime/Manager/TextChecks.h"

namespace Omberlyn::Extension::CmdReceiver {

void Listener::Notify(const std::string& message) const {
  if (Internal::IsBlank(message) || !onReceived_) return;
  onReceived_(message);
}

void Listener::OnCreate() {
  RegisterMessageHandler(kMethod, [this](const std::string& message) { Notify(message); });
}

}  // namespace Omberlyn::Extension::CmdReceiver
