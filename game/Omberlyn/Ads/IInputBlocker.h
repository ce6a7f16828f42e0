// The input-blocking overlay the ads manager puts up around a full-screen ad. The UI layer
// provides the real one; without it, input is not blocked.
#pragma once

#include <functional>

#include "stage/task/Task.h"

namespace Omberlyn::Internal {

class IInputBlocker {
 public:
  virtual ~IInputBlocker() = default;
  // Shows the overlay before the action starts and hides it when the action's task completes or
  // faults; the task passes the action's fault on.
  [[nodiscard]] virtual stage::Task<void> Block(std::function<stage::Task<void>()> action) = 0;
};

class NullInputBlocker final : public IInputBlocker {
 public:
  [[nodiscard]] stage::Task<void> Block(std::function<stage::Task<void>()> action) override { return action(); }
};

}  // namespace Omberlyn::Internal
