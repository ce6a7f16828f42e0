/*
 * Starts an ad network together with analytics and audio, then shows full-screen ads one at a time
 * and reports how each ended. Start-up runs four tasks side by side; the bridge task and the timer
 * share one StartCallback, so the caller gets a single answer, and the ads are initialised only
 * after the bridge has replied. A show passes the lock check, mutes audio, blocks input, waits for
 * the ad, then schedules the unlock and sends events. Coroutines that touch the manager bind to
 * its life anchor, since they can outlast the call that started them.
 */
#include "Omberlyn/Ads/BaseAdsManager.h"

#include <exception>
#include <stdexcept>

#include "Omberlyn/Ads/AdTimer.h"
#include "stage/base/Log.h"
#include "stage/task/Delay.h"
#include "stage/task/TaskCombinators.h"

namespace Omberlyn::Internal {
namespace {

// The text sent as ad_format in the track_ad event, so changing a string changes what analytics
// receives.
std::string_view FormatText(AdFormat format) {
  switch (format) {
    case AdFormat::AppOpen: return "app_open";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::RewardedInterstitial: return "rewarded_interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::Banner:
    case AdFormat::Rect: break;
  }
  return "";
}

// Kept apart from FormatText because the words differ: rewarded_interstitial there is
// interstitial_rewarded here, so the event name cannot be built from the format text.
std::string_view CompletedEventName(AdFormat format) {
  switch (format) {
    case AdFormat::AppOpen: return "conv_app_open_completed";
    case AdFormat::Interstitial: return "conv_interstitial_completed";
    case AdFormat::RewardedInterstitial: return "conv_interstitial_rewarded_completed";
    case AdFormat::Rewarded: return "conv_rewarded_completed";
    case AdFormat::Banner:
    case AdFormat::Rect: break;
  }
  return "";
}

// Puts the kept switches back however the show ends, also when its coroutine is stopped.
class AudioRestore final {
 public:
  // Reads both switches before muting, so music the player had already turned off stays off
  // afterwards. The initialisers read audio_, not the moved-from parameter, which needs audio_ to
  // be declared before music_ and sound_.
  explicit AudioRestore(std::shared_ptr<IAudioManager> audio)
      : audio_(std::move(audio)), music_(audio_->IsMusicEnabled()), sound_(audio_->IsSoundEnabled()) {
    audio_->SetIsSoundEnabled(false);
    audio_->SetIsMusicEnabled(false);
  }
  ~AudioRestore() {
    audio_->SetIsMusicEnabled(music_);
    audio_->SetIsSoundEnabled(sound_);
  }
  // A copy would write the switches back a second time, perhaps in the middle of a show.
  AudioRestore(const AudioRestore&) = delete;
  AudioRestore& operator=(const AudioRestore&) = delete;

 private:
  std::shared_ptr<IAudioManager> audio_;
  bool music_;
  bool sound_;
};

}  // namespace

// The caller's callback, called at most once whichever of the bridge and the time-out is first.
struct BaseAdsManager::StartCallback {
  std::function<void(bool)> callback;
  bool called = false;
  bool timedOut = false;

  void Call(bool answer) {
    if (called) return;
    // Set before the callback runs, so a callback that throws or leads back here is not called
    // again.
    called = true;
    if (callback) callback(answer);
  }
};

BaseAdsManager::BaseAdsManager(std::unique_ptr<IAdBridge> bridge, std::function<void()> bannerAdLoadedCallback,
                               std::shared_ptr<IAnalyticsManager> analyticsManager,
                               std::shared_ptr<IAudioManager> audioManager, std::shared_ptr<IInputBlocker> inputBlocker)
    : bridge_(std::move(bridge)),
      analyticsManager_(std::move(analyticsManager)),
      audioManager_(std::move(audioManager)),
      inputBlocker_(inputBlocker ? std::move(inputBlocker) : std::make_shared<NullInputBlocker>()) {
  // The ads are only created here; InitializeAds starts them once the bridge has replied. The
  // loaded observer is attached now so that it cannot miss the first load.
  bannerAd_ = bridge_->CreateBannerAd();
  if (bannerAdLoadedCallback) {
    bannerAd_->AddObserver(AdObserver{std::move(bannerAdLoadedCallback), nullptr});
  }
  rectAd_ = bridge_->CreateRectAd();
  // These four are the only keys. Banner and Rect have no entry, which is what makes FullScreenAd
  // throw for them.
  fullScreenAds_.emplace(AdFormat::AppOpen, bridge_->CreateAppOpenAd());
  fullScreenAds_.emplace(AdFormat::Interstitial, bridge_->CreateInterstitialAd());
  fullScreenAds_.emplace(AdFormat::RewardedInterstitial, bridge_->CreateRewardedInterstitialAd());
  fullScreenAds_.emplace(AdFormat::Rewarded, bridge_->CreateRewardedAd());
}

stage::Task<void> BaseAdsManager::Initialize(float timeOut, std::function<void(bool)> callback) {
  if (!initializer_.Valid()) {
    auto state = std::make_shared<StartCallback>();
    state->callback = std::move(callback);
    initializer_ = StartUp(timeOut, std::move(state));
  }
  return initializer_;
}

stage::Task<void> BaseAdsManager::StartUp(float timeOut, std::shared_ptr<StartCallback> callback) {
  // Seconds to whole milliseconds, the fraction cut off: 2.5 gives 2500.
  const auto timeOutMs = static_cast<std::int64_t>(timeOut * 1000.0F);
  auto bridgeStart = StartBridge(callback);
  auto timeOutWait = WaitForTimeOut(timeOutMs, callback);
  auto analyticsStart = analyticsManager_->Initialize(timeOut);
  auto audioStart = audioManager_->Initialize();
  // Ends with the first of the four tasks, so the end of this task does not say that the network
  // started; the callback carries that answer.
  co_await stage::WhenAny(bridgeStart, timeOutWait, analyticsStart, audioStart);
}

stage::Task<void> BaseAdsManager::StartBridge(std::shared_ptr<StartCallback> callback) {
  co_await stage::BindLiveness(life_.Watch());
  bool answer = false;
  try {
    answer = co_await bridge_->Initialize(*this);
  } catch (const std::exception& error) {
    // A fault in the network is logged and counts as the answer false, so start-up still goes on
    // to initialise the ads.
    stage::Log::Error(std::string("[Omberlyn-Ads] The network did not start: ") + error.what());
  }
  // Runs after a failed or late start as well, and before the callback, so the caller finds the
  // ads initialised when the bridge answers in time.
  InitializeAds();
  if (!callback->timedOut) callback->Call(answer);
}

stage::Task<void> BaseAdsManager::WaitForTimeOut(std::int64_t timeOutMs, std::shared_ptr<StartCallback> callback) {
  co_await stage::BindLiveness(life_.Watch());
  co_await stage::Delay(timeOutMs, stage::TimeKind::Real);
  callback->timedOut = true;
  // Does nothing if the bridge has already answered. With a time-out of 2 s and an answer at 1.5
  // s, the callback gets that answer and this later call returns at once.
  callback->Call(false);
}

void BaseAdsManager::InitializeAds() {
  bannerAd_->Initialize();
  rectAd_->Initialize();
  for (const AdFormat format :
       {AdFormat::AppOpen, AdFormat::Interstitial, AdFormat::RewardedInterstitial, AdFormat::Rewarded}) {
    fullScreenAds_.at(format)->Initialize();
  }
}

stage::Task<void> BaseAdsManager::OpenInspector() { return bridge_->OpenInspector(); }

bool BaseAdsManager::IsAdLoaded(AdFormat format) const { return FullScreenAd(format).IsLoaded(); }

// Const, yet it hands out a mutable ad: the map's unique_ptr does not pass its constness on to
// what it points to.
IFullScreenAd& BaseAdsManager::FullScreenAd(AdFormat format) const {
  const auto it = fullScreenAds_.find(format);
  if (it == fullScreenAds_.end()) {
    throw std::out_of_range("Not a full-screen ad format: " + std::string(AdFormatName(format)));
  }
  return *it->second;
}

stage::Task<AdOutcome> BaseAdsManager::ShowFullScreenAd(AdFormat format) {
  // The lock covers the show and the delay after it. If an ad closes at 30.0 s, a request at 30.4
  // s is still capped and, as nothing is on screen, reported.
  if (adLocker_) {
    const AdOutcome capped{AdResult::Capped, "Capped"};
    // Refused while an ad is on screen: silent. Refused while cooling down: reported.
    if (!isDisplayingAd_) SendEvents(format, capped);
    return stage::Task<AdOutcome>::FromResult(capped);
  }
  return RunShow(format);
}

stage::Task<AdOutcome> BaseAdsManager::RunShow(AdFormat format) {
  co_await stage::BindLiveness(life_.Watch());
  adLocker_ = true;
  isDisplayingAd_ = true;
  AdOutcome outcome;
  // Kept rather than thrown at once, so that the display flag is cleared and the unlock scheduled
  // on the failing path too; otherwise one fault would lock full-screen ads for good.
  std::exception_ptr fault;
  {
    // The inner scope ends before the events are sent, so the audio switches are back by then.
    const AudioRestore audio(audioManager_);
    try {
      IFullScreenAd& ad = FullScreenAd(format);
      // Block returns a task without a value, so the outcome leaves through the captured
      // reference. Both captured references point at things that outlive the awaited task: the ad
      // in the map and the local in this coroutine's frame.
      co_await inputBlocker_->Block([&ad, &outcome] {
        return stage::Then(ad.Show(), [&outcome](const AdOutcome& shown) { outcome = shown; });
      });
    } catch (...) {
      fault = std::current_exception();
    }
  }
  isDisplayingAd_ = false;
  // The action writes to this manager, which may be gone when the delay ends, hence the watch.
  RunAfter(kUnlockDelayMs, life_.Watch(), [this] { adLocker_ = false; });
  // A faulted show sends no events; the caller gets the exception instead of an outcome.
  if (fault) std::rethrow_exception(fault);
  SendEvents(format, outcome);
  co_return outcome;
}

void BaseAdsManager::SendEvents(AdFormat format, const AdOutcome& outcome) {
  // A completed rewarded ad sends two events, conv_rewarded_completed and then track_ad; other
  // results send track_ad alone.
  if (outcome.first == AdResult::Completed) analyticsManager_->LogEvent(std::string(CompletedEventName(format)));
  analyticsManager_->LogEvent("track_ad", Parameters{{"ad_format", Value(std::string(FormatText(format)))},
                                                     {"ad_result", Value(std::string(AdResultText(outcome.first)))},
                                                     {"message", Value(outcome.second)}});
}

void BaseAdsManager::OnAdPaid(AdNetwork mediationNetwork, const std::string& monetizationNetwork, double revenue,
                              const std::string& currencyCode, AdFormat format, const std::string& adUnit) {
  analyticsManager_->LogAdRevenue(mediationNetwork, monetizationNetwork, revenue, currencyCode, format, adUnit);
}

}  // namespace Omberlyn::Internal
