/*
 * Wires the command path end to end. A hidden engine object carries the Listener, whose callback
 * passes each text to the shared receiver, and the sender addresses that object by name. The tap
 * command comes back through the same path to a handler registered here.
 */
#include "Omberlyn/CmdReceiver/CmdReceiverHost.h"

#include <charconv>

#include "Omberlyn/CmdReceiver/AndroidShellCmdReceiver.h"
#include "Omberlyn/CmdReceiver/Listener.h"
#include "Omberlyn/Runtime/Manager/FastLog.h"
#include "stage/core/Application.h"
#include "stage/sdk/NotificationStandIn.h"

namespace Omberlyn::Extension::CmdReceiver {

CmdReceiverHost::CmdReceiverHost(bool enableLog, stage::sdk::CommandChannelSettings settings) : tapReceiver_(enableLog) {
  tapReceiver_.AddHandler(kTapCommand, [](const std::string& data) { TapNotification(data); });
  stage::Object& object = stage::Object::Create(kObjectName);
  object.DontDestroyOnLoad();
  object.AddComponent<Listener>().Init(
      [enableLog](const std::string& message) { AndroidShellCmdReceiver::GetInstance(enableLog).Notify(message); });
  object_ = stage::Handle<stage::Object>(&object);
  // Built after the object and its Listener, so a command already has a target when the channel
  // starts.
  senderInfo_ = std::make_unique<ShellCmdSenderInfo>(kObjectName, Listener::kMethod, enableLog, std::move(settings));
}

CmdReceiverHost::~CmdReceiverHost() {
  // The sender first, so no command is posted to an object on its way out.
  senderInfo_.reset();
  if (auto* object = object_.Get()) object->Destroy();
}

void CmdReceiverHost::TapNotification(const std::string& data) {
  int id = -1;
  const auto [end, error] = std::from_chars(data.data(), data.data() + data.size(), id);
  // The whole text must be a non-negative int: "12" gives 12, while "", "12a", "-3" and a number
  // too large for int are logged and dropped.
  if (error != std::errc() || end != data.data() + data.size() || id < 0) {
    FastLog::Error(std::string(kTapCommand) + " needs a notification id, not '" + data + "'");
    return;
  }
  if (stage::sdk::NotificationStandIn::Scheduler().Tap(id)) stage::Application::DispatchFocus(true);
}

}  // namespace Omberlyn::Extension::CmdReceiver
