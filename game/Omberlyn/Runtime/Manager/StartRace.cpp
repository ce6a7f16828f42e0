/*
 * Waits for a backend's start and hands its result to callbacks, while a timer limits only how
 * long the caller waits.
 */
#include "Omberlyn/Runtime/Manager/StartRace.h"

#include <cstdint>

#include "stage/task/Delay.h"
#include "stage/task/TaskCombinators.h"

namespace Omberlyn::Internal {
namespace {

stage::Task<void> AwaitAnswer(StartRace race) {
  co_await stage::BindLiveness(race.owner);
  bool answer = false;
  try {
    answer = co_await race.start();
  } catch (...) {
    if (race.onFault) race.onFault(std::current_exception());
    co_return;
  }
  // Kept outside the try, so an exception from onAnswer is not reported through onFault as a
  // failed start.
  race.onAnswer(answer);
}

}  // namespace

stage::Task<void> RaceAgainstTimeOut(StartRace race, float timeOutSeconds) {
  const auto timeOutMs = static_cast<std::int64_t>(timeOutSeconds * 1000.0F);
  co_await stage::WhenAny(AwaitAnswer(std::move(race)), stage::Delay(timeOutMs, stage::TimeKind::Real));
}

}  // namespace Omberlyn::Internal
