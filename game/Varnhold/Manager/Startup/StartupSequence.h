// The body behind ServiceLocator::Initialize: builds the twenty services, starts them one at a
// time with a short pause after each, then registers them all and runs the completion actions.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "Varnhold/Manager/Startup/StartupServices.h"
#include "stage/task/Task.h"

namespace Varnhold::Manager {

class StartupSequence final {
 public:
  StartupSequence() = delete;

  using ServiceFactory = std::function<StartupServices()>;

  // The pause after every counted step, in real time; frames go on meanwhile.
  static constexpr std::int64_t kStepPauseMs = 100;
  static constexpr std::int32_t kCountedSteps = 20;

  // From now on the registry's Initialize runs the sequence over the factory's services.
  static void Install(ServiceFactory factory = &StartupServices::Construct);

  // Completes once the sequence has ended, registered or stopped; faults with the exception of a
  // constructor or a step, and then nothing is registered.
  [[nodiscard]] static stage::Task<void> Run(ServiceFactory factory);
};

}  // namespace Varnhold::Manager
