/*
 * Turns the network's events of one format into one answer per load and per show. Load and Show
 * put a completion source into a slot, start a timer and call the network; the handlers connected
 * by Initialize complete the source in the slot, and AwaitAnswer empties it afterwards. Initialize
 * must come first, or only the time-outs could answer. Timers and handlers are tied to life_, so
 * they do not touch a bridge that is gone.
 */
#include "Omberlyn/Ads/Adwave/AdwaveFullScreenAdBridge.h"

#include "Omberlyn/Ads/AdTimer.h"

namespace Omberlyn::Internal {

using stage::sdk::AdNetworkAdInfo;
using stage::sdk::AdNetworkError;

AdwaveFullScreenAdBridge::AdwaveFullScreenAdBridge(std::shared_ptr<stage::sdk::AdNetworkSdk> sdk,
                                                   stage::sdk::AdNetworkFormat format, std::string id)
    : sdk_(std::move(sdk)), format_(format), rewardedKind_(stage::sdk::IsRewardedFormat(format)), id_(std::move(id)) {}

// The handlers ignore the first string of each event, so any event of the format counts for this
// bridge.
void AdwaveFullScreenAdBridge::Initialize() {
  auto& events = sdk_->Events(format_);
  const stage::Liveness alive = life_.Watch();
  subscriptions_.emplace_back(events.loaded.Connect([this](const std::string&, const AdNetworkAdInfo&) { OnLoaded(); }, alive));
  subscriptions_.emplace_back(events.loadFailed.Connect(
      [this](const std::string&, const AdNetworkError& error) { OnLoadFailed(error.message); }, alive));
  subscriptions_.emplace_back(events.displayed.Connect([this](const std::string&, const AdNetworkAdInfo&) { OnDisplayed(); }, alive));
  subscriptions_.emplace_back(events.displayFailed.Connect(
      [this](const std::string&, const AdNetworkError& error) { OnDisplayFailed(error.message); }, alive));
  if (rewardedKind_) {
    subscriptions_.emplace_back(
        events.reward.Connect([this](const std::string&, const AdNetworkAdInfo&) { isRewarded_ = true; }, alive));
  }
  subscriptions_.emplace_back(events.hidden.Connect([this](const std::string&, const AdNetworkAdInfo&) { OnHidden(); }, alive));
}

stage::Task<AdLoadAnswer> AdwaveFullScreenAdBridge::Load() { return AwaitAnswer(StartLoad(), loadTcs_); }

stage::Task<AdOutcome> AdwaveFullScreenAdBridge::Show() { return AwaitAnswer(StartShow(), displayTcs_); }

// The slot is a reference to a member, which is why the coroutine is bound to the bridge's life
// before it waits. Once the slot is empty, late events find nothing to answer.
template <typename T>
stage::Task<T> AdwaveFullScreenAdBridge::AwaitAnswer(stage::Task<T> pending,
                                                     std::optional<stage::CompletionSource<T>>& slot) {
  co_await stage::BindLiveness(life_.Watch());
  T result = co_await pending;
  slot.reset();
  co_return result;
}

// The completion sources stay out of the awaiting coroutines: a frame holding its own source
// would keep itself alive once the bridge is gone.
stage::Task<AdLoadAnswer> AdwaveFullScreenAdBridge::StartLoad() {
  const stage::CompletionSource<AdLoadAnswer> answer;
  loadTcs_ = answer;
  // The timer holds this load's own source. If the load was answered after 5 s, the timer at 30 s
  // finds that answer already given and cannot disturb a newer load.
  RunAfter(kLoadTimeOutMs, life_.Watch(), [answer] { answer.TrySetResult({false, "Timeout"}); });
  // Called last, so an event raised during the call already finds the slot filled.
  sdk_->Load(format_, id_);
  return answer.GetTask();
}

stage::Task<AdOutcome> AdwaveFullScreenAdBridge::StartShow() {
  const stage::CompletionSource<AdOutcome> answer;
  displayTcs_ = answer;
  // A reward left over from an earlier show must not count for this one.
  isRewarded_ = false;
  // Timers of an earlier show compare this number and do nothing once a newer show has begun.
  const int serial = ++showSerial_;
  displayed_ = false;
  hidden_ = false;
  RunAfter(kDisplayTimeOutMs, life_.Watch(), [this, serial, answer] {
    if (serial == showSerial_ && !displayed_) answer.TrySetResult({AdResult::Failed, "Timeout"});
  });
  sdk_->Show(format_, id_);
  return answer.GetTask();
}

void AdwaveFullScreenAdBridge::OnLoaded() {
  if (loadTcs_) loadTcs_->TrySetResult({true, ""});
}

void AdwaveFullScreenAdBridge::OnLoadFailed(const std::string& message) {
  if (loadTcs_) loadTcs_->TrySetResult({false, message});
}

void AdwaveFullScreenAdBridge::OnDisplayed() {
  // Only a reward that comes after the ad is on screen counts, so an earlier one is dropped here.
  if (rewardedKind_) isRewarded_ = false;
  if (!displayTcs_ || displayed_) return;
  displayed_ = true;
  // If hidden has not come 180 s after display, the show is ended as if it had. The reward is
  // cleared first, so a rewarded ad ends as Canceled at about 180.5 s unless a reward still
  // arrives in the grace time; other formats end as Completed.
  RunAfter(kHiddenTimeOutMs, life_.Watch(), [this, serial = showSerial_] {
    if (serial != showSerial_ || hidden_) return;
    isRewarded_ = false;
    OnHidden();
  });
}

void AdwaveFullScreenAdBridge::OnDisplayFailed(const std::string& message) {
  if (displayTcs_) displayTcs_->TrySetResult({AdResult::Failed, message});
}

void AdwaveFullScreenAdBridge::OnHidden() {
  if (!displayTcs_ || hidden_) return;
  hidden_ = true;
  const stage::CompletionSource<AdOutcome> answer = *displayTcs_;
  if (!rewardedKind_) {
    answer.TrySetResult({AdResult::Completed, ""});
    return;
  }
  // The reward event may follow hidden, so the verdict waits 500 ms: a reward 300 ms after hidden
  // gives Completed, one after 700 ms is too late and the answer is Canceled.
  RunAfter(kRewardGraceMs, life_.Watch(), [this, answer] {
    answer.TrySetResult(isRewarded_ ? AdOutcome{AdResult::Completed, ""} : AdOutcome{AdResult::Canceled, "Canceled"});
  });
}

}  // namespace Omberlyn::Internal
