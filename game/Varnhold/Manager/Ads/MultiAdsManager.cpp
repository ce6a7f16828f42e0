/*
 * Runs the game's ads through one library manager that Initialize builds from the account settings
 * and a factory. That manager and the count of music holds live in a shared State, which each
 * full-screen show copies into its own detached coroutine, so a show can finish after the service
 * is gone. A show holds the music, awaits the library, maps its outcome to an AdsResult and hands
 * that to the caller's callback. Banner calls go straight to the library manager and write
 * visibility until it reads back as wanted. Before Initialize, shows answer NotInitialized and
 * banner calls on a known space have no effect.
 */
#include "Varnhold/Manager/Ads/MultiAdsManager.h"

#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <utility>

#include "Omberlyn/Overlays/BlockDialogInputBlocker.h"
#include "Varnhold/Dialog/Common/DialogWaiting.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/UI/Common/VarnholdUI.h"
#include "stage/base/Log.h"
#include "stage/task/Delay.h"
#include "stage/task/TaskCombinators.h"

namespace Varnhold::Manager {
namespace {

// The build's configured account, unless the build passes its own.
#ifndef VARNHOLD_AD_SDK_KEY
#define VARNHOLD_AD_SDK_KEY "Qm3rT8wLpZ1vKx7NbY4cHs2dFj6gUa9eWo5iRt0yPl_Xk3nMv8bCq2zDw7fGh4jSe1uVr6tNy9oLa5pIx0mKc3"
#endif
#ifndef VARNHOLD_AD_BANNER_ID
#define VARNHOLD_AD_BANNER_ID "7e1a9c3b5d0f2846"
#endif
#ifndef VARNHOLD_AD_INTERSTITIAL_ID
#define VARNHOLD_AD_INTERSTITIAL_ID "b8d2e6f4a1c97350"
#endif
#ifndef VARNHOLD_AD_REWARDED_ID
#define VARNHOLD_AD_REWARDED_ID "3f9b7d1e5a2c8064"
#endif

// Handed to the library's own start; Initialize does not wait for it.
constexpr float kLibraryStartTimeOutSeconds = 2.0F;
// The library counts visibility, so the game writes until the count flips; a banner that never
// flips must not hang the main thread.
constexpr int kMaxVisibilityWrites = 1000;
// Prefixes for the log lines of Show and MapResult, so a failure tells which kind of ad it came
// from.
constexpr const char* kRewardedLogName = "[MultiAd] ShowRewardedAd";
constexpr const char* kInterstitialLogName = "[MultiAd] ShowInterstitial";

// The environment wins over the build's value, and a variable set to nothing counts as unset.
std::string Setting(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  // The null test has to come first, since getenv gives null for an unset variable and reading its
  // first character would then crash.
  return value != nullptr && *value != '\0' ? std::string(value) : std::string(fallback);
}

// Marked noreturn, so callers need no path after it.
[[noreturn]] void ThrowBadSpace() { throw std::out_of_range("spaceId"); }

// An enum class can still carry any number through a cast, so the two known spaces are checked by
// value; anything else throws std::out_of_range.
void CheckSpace(AdSpaceId spaceId) {
  if (spaceId != AdSpaceId::BottomBanner && spaceId != AdSpaceId::RectangleBanner) ThrowBadSpace();
}

// Runs the caller's callback; a callback that throws is logged, so the music still resumes.
void Answer(const AdsManager::ResultCallback& callback, AdsResult result) {
  // Calling an empty std::function would throw, so a caller who passes no callback is simply not
  // answered.
  if (!callback) return;
  try {
    callback(result);
  } catch (const std::exception& error) {
    stage::Log::Error(std::string("[MultiAd] The ad callback failed: ") + error.what());
  } catch (...) {
    // Catches thrown values that are not std::exception and so have no text to log.
    stage::Log::Error("[MultiAd] The ad callback failed");
  }
}

}  // namespace

// What the show tasks share with the service: they may outlive it.
struct MultiAdsManager::State {
  // Null until Initialize has run, and also after it when the factory gives nothing; users of this
  // pointer test it first.
  std::unique_ptr<Omberlyn::IAdsManager> adsManager;
  // Shows in flight that hold the music paused.
  int musicHolds = 0;

  // Holds the game's music paused for its lifetime; the last holder resumes it. A missing audio
  // service (early start-up, tests) is skipped.
  class MusicPause final {
   public:
    // Each hold pauses again, even when the music is already paused; only the release side depends
    // on the count.
    explicit MusicPause(std::shared_ptr<State> state) : state_(std::move(state)) {
      ++state_->musicHolds;
      if (ServiceLocator::HasService<AudioManager>()) ServiceLocator::Resolve<AudioManager>().PauseMusic();
    }
    ~MusicPause() {
      // The count drops even without an audio service, so it stays balanced. With two overlapping
      // shows it goes 1, 2, 1, 0 and the music resumes at 0, when the second one ends.
      if (--state_->musicHolds == 0 && ServiceLocator::HasService<AudioManager>()) {
        ServiceLocator::Resolve<AudioManager>().ResumeMusic();
      }
    }
    MusicPause(const MusicPause&) = delete;
    MusicPause& operator=(const MusicPause&) = delete;

   private:
    // Owning the state keeps the count valid when this hold outlives the service.
    std::shared_ptr<State> state_;
  };

  // The library's show mapped to the game's result; a fault is an error answer, never a lost one.
  static stage::Task<AdsResult> Show(std::shared_ptr<State> state, Omberlyn::AdFormat format, std::string logName) {
    // The parameters are taken by value because a coroutine keeps its own copies across a
    // suspension; references could dangle once the caller has returned.
    if (!state->adsManager) {
      stage::Log::Error(logName + " before Initialize");
      co_return AdsResult::NotInitialized;
    }
    std::string fault;
    try {
      // Only the first part of the outcome is used; it alone decides the game's result.
      const Omberlyn::AdOutcome outcome = co_await state->adsManager->ShowFullScreenAd(format);
      co_return MapResult(outcome.first, logName);
    } catch (const std::exception& error) {
      fault = error.what();
    } catch (...) {
      fault = "unknown fault";
    }
    // Both handlers end up here, so every fault is logged in one form and becomes ShowError.
    stage::Log::Error(logName + " failed: " + fault);
    co_return AdsResult::ShowError;
  }

  static stage::Task<void> ShowRewarded(std::shared_ptr<State> state, ResultCallback callback) {
    // Lives until the coroutine ends, so the callback still runs with the music held and the
    // resume follows it. Answer swallows what the callback throws, which keeps that order intact.
    const MusicPause pause(state);
    const AdsResult result = co_await Show(state, Omberlyn::AdFormat::Rewarded, kRewardedLogName);
    Answer(callback, result);
  }

  // The waiting dialog on the UI root, noting its did-show in `shown`; empty without a root canvas
  // or a template, and then the interstitial goes on without it.
  static stage::Handle<Dialog::DialogWaiting> ShowWaitingDialog(const std::shared_ptr<bool>& shown) {
    // Create is tried only when there is a canvas to show the dialog on; a null from either step
    // ends in the same warning.
    stage::Canvas* canvas = UI::VarnholdUI::Canvas();
    Dialog::DialogWaiting* dialog = canvas != nullptr ? Dialog::DialogWaiting::Create() : nullptr;
    if (dialog == nullptr) {
      stage::Log::Warning(std::string(kInterstitialLogName) + " without a waiting dialog");
      return {};
    }
    // Before Show: a dialog that cannot fade runs its did-show actions inside it.
    dialog->OnDidShow([shown] { *shown = true; });
    dialog->Show(*canvas);
    return dialog;
  }

  // Until `done` or the dialog has gone without it (its object destroyed), so a lost dialog never
  // holds the show.
  static stage::Task<void> WaitForDialog(stage::Handle<Dialog::DialogWaiting> dialog, std::shared_ptr<bool> done) {
    while (!*done && dialog) co_await stage::NextFrame();
  }

  // Finishes once the dialog reports that it has hidden or its object is gone; an empty handle
  // finishes at once.
  static stage::Task<void> HideDialog(stage::Handle<Dialog::DialogWaiting> dialog) {
    if (!dialog) co_return;
    auto hidden = std::make_shared<bool>(false);
    // Registered ahead of Hide, so a hide that completes inside the call still sets the flag and
    // the wait below ends.
    dialog->OnDidHide([hidden] { *hidden = true; });
    dialog->Hide();
    co_await WaitForDialog(dialog, hidden);
  }

  static stage::Task<void> ShowInterstitial(std::shared_ptr<State> state, ResultCallback callback) {
    // On the heap so that it can be released before the coroutine ends; if something throws
    // earlier, the pointer's destructor still releases the hold.
    auto pause = std::make_unique<MusicPause>(state);
    auto shown = std::make_shared<bool>(false);
    const stage::Handle<Dialog::DialogWaiting> dialog = ShowWaitingDialog(shown);
    // Returns at once when there is no dialog, so the ad then starts without a wait.
    co_await WaitForDialog(dialog, shown);
    const AdsResult result = co_await Show(state, Omberlyn::AdFormat::Interstitial, kInterstitialLogName);
    // The music comes back while the dialog is still up, and the caller is answered only after the
    // dialog has gone.
    pause.reset();
    co_await HideDialog(dialog);
    Answer(callback, result);
  }

  // Writes the visibility until the library's count reports it, within the bound.
  template <typename Read, typename Write>
  static void SetVisibleAbsolute(bool visible, Read read, Write write) {
    // Reads before it writes, so a banner already in the wanted state gets no write. If the
    // reading flips after the second write, the loop makes three reads and two writes.
    for (int writes = 0; read() != visible; ++writes) {
      // Tested after the read: the 1000th write still has its effect checked before the loop gives
      // up with an error.
      if (writes == kMaxVisibilityWrites) {
        stage::Log::Error("[MultiAd] The banner visibility does not change");
        return;
      }
      write(visible);
    }
  }

  void SetBannerVisible(AdSpaceId spaceId, bool visible) const {
    // Comes before the null test, so an unknown space throws even when there is no library manager
    // yet.
    CheckSpace(spaceId);
    if (!adsManager) return;
    Omberlyn::IAdsManager& library = *adsManager;
    if (spaceId == AdSpaceId::BottomBanner) {
      // The lambdas capture the library by reference, which is fine because the loop finishes
      // before this method returns.
      SetVisibleAbsolute(
          visible, [&library] { return library.IsBannerAdVisible(); },
          [&library](bool value) { library.SetIsBannerAdVisible(value); });
    } else {
      SetVisibleAbsolute(
          visible, [&library] { return library.IsRectAdVisible(); },
          [&library](bool value) { library.SetIsRectAdVisible(value); });
    }
  }
};

// Reads the environment at each call; the order of the values must match the order of the fields
// in Settings.
MultiAdsManager::Settings MultiAdsManager::Settings::FromEnvironment() {
  return {Setting("VARNHOLD_AD_SDK_KEY", VARNHOLD_AD_SDK_KEY), Setting("VARNHOLD_AD_BANNER_ID", VARNHOLD_AD_BANNER_ID),
          Setting("VARNHOLD_AD_INTERSTITIAL_ID", VARNHOLD_AD_INTERSTITIAL_ID),
          Setting("VARNHOLD_AD_REWARDED_ID", VARNHOLD_AD_REWARDED_ID)};
}

// The ordinary set-up: account from the environment, library manager from the builder itself.
MultiAdsManager::MultiAdsManager(std::shared_ptr<Omberlyn::IAnalyticsManager> analytics)
    : MultiAdsManager(std::move(analytics), Settings::FromEnvironment(),
                      [](const Omberlyn::AdwaveAdsManager::Builder& builder) { return builder.Build(); }) {}

// Only stores its parts and creates an empty State; the library manager is not made until
// Initialize.
MultiAdsManager::MultiAdsManager(std::shared_ptr<Omberlyn::IAnalyticsManager> analytics, Settings settings,
                                 LibraryFactory factory)
    : _analytics(std::move(analytics)),
      settings_(std::move(settings)),
      factory_(std::move(factory)),
      state_(std::make_shared<State>()) {}

// Releases this service's share of State; shows in flight hold their own share, so the library
// manager stays alive until the last of them ends.
MultiAdsManager::~MultiAdsManager() = default;

stage::Task<bool> MultiAdsManager::Initialize() {
  // A valid task means the library manager has been built, so repeated calls do not build or start
  // a second one.
  if (initializeTask_.Valid()) return initializeTask_;
  Omberlyn::AdwaveAdsManager::Builder builder;
  builder.SetSdkKey(settings_.sdkKey)
      .SetBannerAdId(settings_.bannerAdId)
      .SetInterstitialAdId(settings_.interstitialAdId)
      .SetRewardedAdId(settings_.rewardedAdId)
      .SetUseAdaptiveBannerAd(true)
      .SetAnalyticsManager(_analytics)
      .SetInputBlocker(std::make_shared<Omberlyn::Internal::BlockDialogInputBlocker>());
  // If the factory throws, initializeTask_ is still invalid and a later call builds again.
  state_->adsManager = factory_(builder);
  // Start-up is detached, so the answer below says nothing about whether the library has started.
  // With a null manager the answer is still true, and shows then report NotInitialized.
  if (state_->adsManager) stage::Forget(state_->adsManager->Initialize(kLibraryStartTimeOutSeconds, {}));
  initializeTask_ = stage::Task<bool>::FromResult(true);
  return initializeTask_;
}

void MultiAdsManager::ShowRewardedAd(ResultCallback callback) {
  // Passes a copy of state_ rather than this, so the detached task never touches the service
  // itself.
  stage::Forget(State::ShowRewarded(state_, std::move(callback)));
}

void MultiAdsManager::ShowInterstitial(ResultCallback callback) {
  stage::Forget(State::ShowInterstitial(state_, std::move(callback)));
}

// An unknown space gives false here, whereas showing or hiding one throws.
bool MultiAdsManager::HasBannerAd(AdSpaceId spaceId) const {
  if (!state_->adsManager) return false;
  switch (spaceId) {
    case AdSpaceId::BottomBanner: return state_->adsManager->IsBannerAdLoaded();
    case AdSpaceId::RectangleBanner: return state_->adsManager->IsRectAdLoaded();
  }
  return false;
}

void MultiAdsManager::ShowBannerAd(AdSpaceId spaceId) { state_->SetBannerVisible(spaceId, true); }

void MultiAdsManager::HideBannerAd(AdSpaceId spaceId) {
  stage::Log::Info("[AdManager] HideBannerAd");
  state_->SetBannerVisible(spaceId, false);
}

// The space is ignored: both spaces get the library's single banner size, or a default vector
// before Initialize.
stage::Vector2 MultiAdsManager::GetBannerSizeInPixels(AdSpaceId /*spaceId*/) const {
  return state_->adsManager ? state_->adsManager->BannerAdSize() : stage::Vector2{};
}

void MultiAdsManager::ShowBannerAd(AdSpaceId spaceId, float anchorX, float anchorY) {
  // Checked up front, because the else branch below would otherwise take an unknown space for the
  // bottom banner.
  CheckSpace(spaceId);
  if (state_->adsManager) {
    const stage::Vector2 anchor{anchorX, anchorY};
    if (spaceId == AdSpaceId::RectangleBanner) {
      state_->adsManager->SetRectAdAnchor(anchor);
    } else {
      state_->adsManager->SetBannerAdAnchor(anchor);
    }
  }
  // The anchor is set first, so the banner is already placed when it becomes visible.
  ShowBannerAd(spaceId);
}

// Reports the bottom banner alone; a visible rectangle banner does not count.
bool MultiAdsManager::BannerShowed() const { return state_->adsManager && state_->adsManager->IsBannerAdVisible(); }

void MultiAdsManager::ShowBannerAd(AdSpaceId spaceId, float x, float y, float anchorX, float anchorY) {
  // Only the rectangle takes a position; for the bottom banner x and y are dropped and just the
  // anchor applies.
  if (spaceId == AdSpaceId::RectangleBanner && state_->adsManager) state_->adsManager->SetRectAdPosition({x, y});
  ShowBannerAd(spaceId, anchorX, anchorY);
}

AdsResult MultiAdsManager::MapResult(Omberlyn::AdResult result, const std::string& logName) {
  switch (result) {
    case Omberlyn::AdResult::NotLoaded: return AdsResult::NotLoaded;
    case Omberlyn::AdResult::Canceled: return AdsResult::ShowCancel;
    case Omberlyn::AdResult::Completed: return AdsResult::ShowSuccess;
    case Omberlyn::AdResult::Failed: return AdsResult::ShowError;
    // Three different causes share one game result, so the log line is the only place that tells
    // them apart.
    case Omberlyn::AdResult::NotConfigured:
    case Omberlyn::AdResult::NotInitialized:
    case Omberlyn::AdResult::Capped:
      stage::Log::Error(logName + " " + Omberlyn::AdResultName(result));
      return AdsResult::NotInitialized;
  }
  // For a value outside the enumerators above; it is logged and treated as a failed show.
  stage::Log::Error(logName + " " + Omberlyn::AdResultName(result));
  return AdsResult::ShowError;
}

}  // namespace Varnhold::Manager
