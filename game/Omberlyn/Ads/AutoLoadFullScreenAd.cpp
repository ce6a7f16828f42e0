/*
 * Shows the wrapped ad and starts the next load as soon as the show ends, whether it gave an
 * outcome or threw.
 */
#include "Omberlyn/Ads/AutoLoadFullScreenAd.h"

#include <exception>

namespace Omberlyn::Internal {

AutoLoadFullScreenAd::AutoLoadFullScreenAd(std::unique_ptr<IFullScreenAd> ad)
    : AutoLoadAd(std::move(ad)), ad_(dynamic_cast<IFullScreenAd&>(Wrapped())) {}

stage::Task<AdOutcome> AutoLoadFullScreenAd::Show() { return ShowThenLoad(); }

stage::Task<AdOutcome> AutoLoadFullScreenAd::ShowThenLoad() {
  co_await stage::BindLiveness(life_.Watch());
  AdOutcome outcome;
  std::exception_ptr fault;
  try {
    outcome = co_await ad_.Show();
  } catch (...) {
    // Held back so that the next load starts before the caller sees the fault.
    fault = std::current_exception();
  }
  StartLoad();
  if (fault) std::rethrow_exception(fault);
  co_return outcome;
}

}  // namespace Omberlyn::Internal
