/*
 * Opens the command channel with a callback that forwards each line to one method of one engine
 * object, found by name.
 */
#include "Omberlyn/CmdReceiver/ShellCmdSenderInfo.h"

#include "Omberlyn/Runtime/Manager/FastLog.h"
#include "stage/core/Messages.h"

namespace Omberlyn::Extension::CmdReceiver {

ShellCmdSenderInfo::ShellCmdSenderInfo(std::string objectName, std::string methodName, bool enableLog,
                                       stage::sdk::CommandChannelSettings settings)
    : channel_(std::make_unique<stage::sdk::CommandChannel>(
          std::move(settings),
          [objectName = std::move(objectName), methodName = std::move(methodName), enableLog](const std::string& line) {
            if (enableLog) FastLog::Info("[ShellCmdSenderInfo] " + objectName + "." + methodName + " " + line);
            // The result is dropped, so a send that fails is not reported here.
            static_cast<void>(stage::Messages::Send(objectName, methodName, line));
          },
          enableLog)) {}

}  // namespace Omberlyn::Extension::CmdReceiver
