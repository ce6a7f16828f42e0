// Builds "{file}:{line}: {member}[: message]" lines and queues them until the bridge answers its
// start: true replays the queue in order, false drops everything from then on.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "Omberlyn/Runtime/Manager/GatedQueue.h"
#include "Omberlyn/Runtime/Manager/ILogBridge.h"
#include "Omberlyn/Runtime/Manager/ILogManager.h"
#include "stage/base/Liveness.h"

namespace Omberlyn::Internal {

class BaseLogManager : public ILogManager {
 public:
  // A manager that is never started holds at most this many lines, dropping the oldest.
  static constexpr std::size_t kMaxPendingMessages = 1000;

  explicit BaseLogManager(std::unique_ptr<ILogBridge> bridge);

  [[nodiscard]] stage::Task<void> Initialize(float timeOut) override;
  void Log(const std::string& message, const std::string& memberName, const std::string& sourceFilePath,
           int sourceLineNumber) override;

  [[nodiscard]] static std::string FormatLine(const std::string& message, const std::string& memberName,
                                              const std::string& sourceFilePath, int sourceLineNumber);

 private:
  std::unique_ptr<ILogBridge> bridge_;
  GatedQueue<std::string> pendingMessages_;
  stage::Task<void> initializer_;
  stage::LifeAnchor life_;
};

}  // namespace Omberlyn::Internal
