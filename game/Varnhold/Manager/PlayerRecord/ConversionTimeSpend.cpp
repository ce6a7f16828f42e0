/*
 * Waits for each running time in a list and reports it in minutes, from an object kept through
 * scene loads.
 */
#include "Varnhold/Manager/PlayerRecord/ConversionTimeSpend.h"

#include <string>

#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "stage/base/Log.h"
#include "stage/core/Object.h"
#include "stage/core/Time.h"
#include "stage/task/RoutineRunner.h"

namespace Varnhold::Manager {

void ConversionTimeSpend::OnCreate() { GetObject().DontDestroyOnLoad(); }

void ConversionTimeSpend::Initialize() {
  if (stage::RoutineRunner::Main().IsRunning(routine_)) return;
  routine_ = StartRoutine(Track());
}

stage::Routine ConversionTimeSpend::Track() {
  // The times must rise, as each wait starts after the previous one ends. 600 seconds reports 10;
  // if the routine starts at 1000 seconds, 600 and 900 are already met.
  for (const std::int32_t seconds : TrackingTimes) {
    // Real running time: neither the time scale nor a long frame holds it back.
    co_await stage::WaitUntil{[seconds] { return stage::Time::RealtimeSinceStartup() >= seconds; }};
    const std::int32_t minutes = seconds / 60;
    stage::Log::Info("[ConversionTimeSpend] " + std::to_string(minutes));
    Module::Tracking().TrackConversionNMinTimeSpend(minutes);
  }
}

}  // namespace Varnhold::Manager
