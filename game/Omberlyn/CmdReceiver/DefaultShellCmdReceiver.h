// A table of command handlers fed by the shared receiver; handlers of one command run in the
// order they were added. Any number may exist; each stops receiving at Dispose.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Omberlyn/CmdReceiver/IShellCmdReceiver.h"
#include "Omberlyn/CmdReceiver/Message.h"
#include "Omberlyn/Runtime/Manager/ObserverHandle.h"

namespace Omberlyn::Extension::CmdReceiver {

class DefaultShellCmdReceiver final : public IShellCmdReceiver {
 public:
  explicit DefaultShellCmdReceiver(bool enableLog);
  ~DefaultShellCmdReceiver() override;
  DefaultShellCmdReceiver(const DefaultShellCmdReceiver&) = delete;
  DefaultShellCmdReceiver& operator=(const DefaultShellCmdReceiver&) = delete;

  // The same handler added twice runs twice.
  void AddHandler(const std::string& cmd, std::function<void(const std::string&)> onCmdReceived) override;
  void Dispose() override;
  void RemoveAll();

 private:
  void OnMessageReceived(const Message& message);

  std::unordered_map<std::string, std::vector<std::function<void(const std::string&)>>> handlers_;
  ObserverHandle observerHandle_;
};

}  // namespace Omberlyn::Extension::CmdReceiver
