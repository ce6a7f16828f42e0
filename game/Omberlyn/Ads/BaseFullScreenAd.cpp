/*
 * Guards a network format with two checks, initialised and loaded, before handing calls to its
 * bridge. Load and Show answer at once when a check fails; otherwise a coroutine bound to this
 * object's life awaits the bridge, then logs or tells the observers.
 */
#include "Omberlyn/Ads/BaseFullScreenAd.h"

namespace Omberlyn::Internal {

BaseFullScreenAd::BaseFullScreenAd(const ServiceLocator& serviceLocator, std::unique_ptr<IFullScreenAdBridge> bridge)
    : logManager_(serviceLocator.Resolve<ILogManager>()), bridge_(std::move(bridge)) {}

void BaseFullScreenAd::Initialize() {
  bridge_->Initialize();
  initialized_ = true;
}

stage::Task<bool> BaseFullScreenAd::Load() {
  // Gives false without telling the observers or logging, unlike a load the network refused.
  if (!initialized_) return stage::Task<bool>::FromResult(false);
  return RunLoad();
}

stage::Task<bool> BaseFullScreenAd::RunLoad() {
  co_await stage::BindLiveness(life_.Watch());
  const auto [loaded, message] = co_await bridge_->Load();
  if (loaded) {
    NotifyLoaded(Observers());
    co_return true;
  }
  logManager_->Log("message=" + message, "Load", __FILE__, __LINE__);
  NotifyFailedToLoad(Observers(), message);
  co_return false;
}

stage::Task<AdOutcome> BaseFullScreenAd::Show() {
  if (!initialized_) return stage::Task<AdOutcome>::FromResult(Logged({AdResult::NotInitialized, "No ads"}, __LINE__));
  if (!bridge_->IsLoaded()) return stage::Task<AdOutcome>::FromResult(Logged({AdResult::NotLoaded, "No ads"}, __LINE__));
  return RunShow();
}

stage::Task<AdOutcome> BaseFullScreenAd::RunShow() {
  co_await stage::BindLiveness(life_.Watch());
  co_return Logged(co_await bridge_->Show(), __LINE__);
}

// Returns the outcome it was given, so each path of Show can log and answer in one expression. The
// line is passed in to tell those paths apart in the log.
AdOutcome BaseFullScreenAd::Logged(AdOutcome outcome, int line) {
  logManager_->Log("result=" + AdResultName(outcome.first) + " message=" + outcome.second, "Show", __FILE__, line);
  return outcome;
}

}  // namespace Omberlyn::Internal
