/*
 * Runs a delayed action as a detached coroutine that keeps its own copies of the arguments, so the
 * caller can return at once.
 */
#include "Omberlyn/Ads/AdTimer.h"

#include "stage/task/Delay.h"
#include "stage/task/TaskCombinators.h"

namespace Omberlyn::Internal {
namespace {

stage::Task<void> Run(std::int64_t delayMs, stage::Liveness owner, std::function<void()> action) {
  // Bound before the wait, so an owner that dies during the delay stops the action.
  co_await stage::BindLiveness(std::move(owner));
  co_await stage::Delay(delayMs, stage::TimeKind::Real);
  action();
}

}  // namespace

void RunAfter(std::int64_t delayMs, stage::Liveness owner, std::function<void()> action) {
  stage::Forget(Run(delayMs, std::move(owner), std::move(action)));
}

}  // namespace Omberlyn::Internal
