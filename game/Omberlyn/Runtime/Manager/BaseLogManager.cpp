/*
 * Formats log lines and passes them to the bridge through a gated queue. Log builds the text at
 * once, so a queued line needs nothing from its caller later, and Initialize starts the bridge and
 * gives its answer to the queue.
 */
#include "Omberlyn/Runtime/Manager/BaseLogManager.h"

#include "Omberlyn/Runtime/Manager/StartRace.h"

namespace Omberlyn::Internal {

BaseLogManager::BaseLogManager(std::unique_ptr<ILogBridge> bridge)
    : bridge_(std::move(bridge)), pendingMessages_(kMaxPendingMessages, [this](std::string& line) { bridge_->Log(line); }) {}

stage::Task<void> BaseLogManager::Initialize(float timeOut) {
  // A repeated call returns the first task, and its timeOut is ignored.
  if (!initializer_.Valid()) {
    // A failed start is one that never answers: lines stay queued.
    initializer_ = RaceAgainstTimeOut({life_.Watch(), [this] { return bridge_->Initialize(); },
                                       [this](bool answer) { pendingMessages_.Answer(answer); }, {}},
                                      timeOut);
  }
  return initializer_;
}

void BaseLogManager::Log(const std::string& message, const std::string& memberName, const std::string& sourceFilePath,
                         int sourceLineNumber) {
  // Compared with false because "not answered yet" is a third state, in which lines must still be
  // queued. After a refusal this also saves the formatting.
  if (pendingMessages_.Answered() == false) return;
  (void)pendingMessages_.Submit(FormatLine(message, memberName, sourceFilePath, sourceLineNumber));
}

std::string BaseLogManager::FormatLine(const std::string& message, const std::string& memberName,
                                       const std::string& sourceFilePath, int sourceLineNumber) {
  const auto separator = sourceFilePath.rfind('/');
  std::string line = separator == std::string::npos ? sourceFilePath : sourceFilePath.substr(separator + 1);
  line += ':';
  line += std::to_string(sourceLineNumber);
  line += ": ";
  line += memberName;
  if (!message.empty()) {
    line += ": ";
    line += message;
  }
  return line;
}

}  // namespace Omberlyn::Internal
