// The platform SDK's dependency check, run once per process and shared by every vendor adapter
// that needs it.
#pragma once

#include "stage/task/Task.h"

namespace Omberlyn::Internal {

class NimbusInitializer final {
 public:
  NimbusInitializer() = delete;

  // True exactly when the dependencies are available; an error during the check gives false.
  [[nodiscard]] static stage::Task<bool> Initialize();
  // Forgets the answer, as a new process would (tests, headless restarts).
  static void Reset();
};

}  // namespace Omberlyn::Internal
