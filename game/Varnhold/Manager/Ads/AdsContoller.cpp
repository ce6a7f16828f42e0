/*
 * Carries a rewarded request from its waiting dialog to one answer. ShowRewardedAd queues a shared
 * Request in waiting_, OnUpdate polls for a video once the dialog has shown, StopWaiting hides the
 * dialog, AfterStopWaiting starts the video and OnShowRewardedAds settles the result. The
 * callbacks given to the dialog and the ad service hold the Request, so it can finish after
 * leaving waiting_. Its phase and answered fields keep repeated signals from being handled twice.
 * Banner and interstitial calls bypass this path, and the watch count lives in the player record.
 */
#include "Varnhold/Manager/Ads/AdsContoller.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Varnhold/Analytics/AnalyticsController.h"
#include "Varnhold/Dialog/Common/DialogWaiting.h"
#include "Varnhold/Manager/Ads/AdsManager.h"
#include "Varnhold/Manager/Config/ConfigManager.h"
#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Utils/ScreenUtils.h"
#include "stage/base/Format.h"
#include "stage/base/Log.h"
#include "stage/core/Object.h"
#include "stage/ui/Canvas.h"

namespace Varnhold::Manager {
namespace {

constexpr const char* kRewarded = "rewarded";
constexpr std::int32_t kLastCountedWatch = 10;

void TrackAd(const std::string& category, std::string_view result) {
  Analytics::AnalyticsController::GetInstance().TrackAd(category, kRewarded, std::string(result));
}

// Runs a callback once and lets go of what it holds; a callback that throws is logged so the
// rest of the result handling still happens.
void RunOnce(std::function<void()>& callback, const stage::Liveness& owner) {
  // The slot is emptied before the call, so a callback that leads back here finds nothing to run.
  // What it captured is released on return, even when the owner is gone and it was skipped.
  const std::function<void()> run = std::exchange(callback, nullptr);
  if (!run) return;
  if (!owner.Alive()) {
    stage::Log::Warning("[AdsContoller] The caller is gone; its ad callback is skipped");
    return;
  }
  try {
    run();
  } catch (const std::exception& error) {
    stage::Log::Error(std::string("[AdsContoller] The ad callback failed: ") + error.what());
  }
}

void StoreWatchCount(std::int32_t watchCount) {
  // The whole metadata is copied and written back, so its other fields keep their values.
  AdsMetadata metadata = Module::Record().Ads();
  metadata.WatchCount = watchCount;
  Module::Record().SetAds(metadata);
}

const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

// One rewarded request: its own category and callbacks, its dialog and its poll.
struct AdsContoller::Request {
  // A request only moves forward. Without a dialog it goes straight to Polling, and DialogHiding
  // then lasts only until StopWaiting calls AfterStopWaiting. Answering begins before the video
  // plays and lets OnUpdate drop the request.
  enum class Phase { DialogShowing, Polling, DialogHiding, Answering };

  std::string category;
  std::function<void()> noVideoCallback;
  std::function<void()> rewardCallback;
  std::function<void()> closeCallback;
  stage::Liveness owner;
  stage::Handle<Dialog::DialogWaiting> dialog;
  Phase phase = Phase::DialogShowing;
  float waitingProgress = 0.0F;
  bool loaded = false;
  bool answered = false;

  void StartPolling() {
    waitingProgress = 0.0F;
    phase = Phase::Polling;
  }
  void ClearCallbacks() {
    noVideoCallback = nullptr;
    rewardCallback = nullptr;
    closeCallback = nullptr;
  }
};

AdsContoller& AdsContoller::GetInstance() {
  if (AdsContoller* instance = _mInstance.Get()) return *instance;
  stage::Object& object = stage::Object::Create("AdsContoller");
  object.DontDestroyOnLoad();
  AdsContoller& instance = object.AddComponent<AdsContoller>();
  _mInstance = &instance;
  return instance;
}

void AdsContoller::ShowRewardedAd(stage::Canvas* canvas, const std::string& category,
                                  std::function<void()> noVideoCallback, std::function<void()> showRewardCallback,
                                  std::function<void()> closeRewardCallback, stage::Liveness owner) {
  TrackAd(category, "ad_start");
  auto request = std::make_shared<Request>();
  request->category = category;
  request->noVideoCallback = std::move(noVideoCallback);
  request->rewardCallback = std::move(showRewardCallback);
  request->closeCallback = std::move(closeRewardCallback);
  request->owner = std::move(owner);
  waiting_.push_back(request);

  Dialog::DialogWaiting* dialog = canvas != nullptr ? Dialog::DialogWaiting::Create() : nullptr;
  if (dialog == nullptr) {
    stage::Log::Warning("[AdsContoller] No waiting dialog; checking for a video without it");
    request->StartPolling();
    return;
  }
  request->dialog = dialog;
  // The dialog holds the request, never the other way round, so nothing outlives its owner.
  dialog->OnDidShow([request] {
    // A did-show that arrives after the poll has begun must not reset its progress or return a
    // hiding request to Polling.
    if (request->phase == Request::Phase::DialogShowing) request->StartPolling();
  });
  dialog->Show(*canvas);
}

void AdsContoller::OnUpdate() {
  // A copy: handling a request may end it, and a callback may start another.
  const auto requests = waiting_;
  for (const auto& request : requests) {
    switch (request->phase) {
      case Request::Phase::DialogShowing:
        // The dialog went with its scene before it had shown: check without it.
        if (!request->dialog) request->StartPolling();
        break;
      case Request::Phase::Polling: {
        // Progress counts frames, not seconds: at 0.02 a frame the limit of 3.0 is passed after
        // about 150 polls, roughly 2.5 s at 60 frames a second.
        request->waitingProgress += kWaitingStep;
        const bool timedOut = request->waitingProgress > kMaxWaitingTime;
        stage::Log::Info(stage::FloatText(request->waitingProgress) + "/" + stage::FloatText(kMaxWaitingTime) + " - " +
                         BoolText(timedOut));
        // The limit is tested first, so the frame that passes it gives up without asking the
        // service. A missing service counts as no video yet, and the poll runs on to the limit.
        if (timedOut) {
          StopWaiting(request, false);
        } else if (ServiceLocator::HasService<AdsManager>() && ServiceLocator::Resolve<AdsManager>().IsRewardedVideoAvailable()) {
          StopWaiting(request, true);
        }
        break;
      }
      case Request::Phase::DialogHiding:
        // The dialog went with its scene before its did-hide could run: go on as if hidden.
        if (!request->dialog) AfterStopWaiting(request, request->loaded);
        break;
      case Request::Phase::Answering:
        break;
    }
  }
  // Works on the live list after the loop: requests added by callbacks meanwhile are not in
  // Answering, so they stay for the next frame.
  std::erase_if(waiting_, [](const auto& request) { return request->phase == Request::Phase::Answering; });
}

void AdsContoller::StopWaiting(const std::shared_ptr<Request>& request, bool loaded) {
  stage::Log::Info("StopWaitingForVideoLoaded");
  // Set before Hide, so OnUpdate stops polling and, if the dialog is lost, goes on with the loaded
  // value kept here.
  request->phase = Request::Phase::DialogHiding;
  request->loaded = loaded;
  Dialog::DialogWaiting* dialog = request->dialog.Get();
  if (dialog == nullptr) {
    AfterStopWaiting(request, loaded);
    return;
  }
  dialog->OnDidHide([request, loaded] { AfterStopWaiting(request, loaded); });
  dialog->Hide();
}

void AdsContoller::AfterStopWaiting(const std::shared_ptr<Request>& request, bool loaded) {
  // Both the did-hide callback and OnUpdate can arrive here for one request; the first sets
  // Answering, so the video is requested once.
  if (request->phase == Request::Phase::Answering) return;
  request->phase = Request::Phase::Answering;
  stage::Log::Info(std::string("OnAfterStopWaiting:") + BoolText(loaded));
  if (!loaded) {
    OnShowRewardedAds(request, AdsResult::NotInitialized);
    return;
  }
  if (!ServiceLocator::HasService<AdsManager>()) {
    stage::Log::Error("[AdsContoller] No advertising service");
    OnShowRewardedAds(request, AdsResult::NotInitialized);
    return;
  }
  try {
    ServiceLocator::Resolve<AdsManager>().ShowRewardedAd([request](AdsResult result) { OnShowRewardedAds(request, result); });
  } catch (const std::exception& error) {
    stage::Log::Error(std::string("[AdsContoller] The rewarded video could not start: ") + error.what());
    // If the service had already answered before it threw, the answered flag turns this call into
    // a logged warning.
    OnShowRewardedAds(request, AdsResult::ShowError);
  }
}

void AdsContoller::OnShowRewardedAds(const std::shared_ptr<Request>& request, AdsResult result) {
  if (request->answered) {
    stage::Log::Warning("[AdsContoller] A second result for one request is ignored: " + AdsResultName(result));
    return;
  }
  request->answered = true;
  stage::Log::Info("OnShowRewardedAds:" + AdsResultName(result));
  TrackAd(request->category, ResultText(result));
  switch (result) {
    case AdsResult::NoInternet:
    case AdsResult::NotInitialized:
    case AdsResult::NotLoaded:
      RunOnce(request->noVideoCallback, request->owner);
      break;
    case AdsResult::ShowSuccess: {
      // RunOnce catches a std::exception from the reward, so the completed view is still counted
      // and tracked.
      RunOnce(request->rewardCallback, request->owner);
      Module::Tracking().TrackConversionWatchAd();
      const std::int32_t watchCount = Module::Record().Ads().WatchCount + 1;
      StoreWatchCount(watchCount);
      // Views 1 to 10 each send a numbered conversion as well as the general one above: a stored
      // count of 9 becomes 10 and sends it, while the next view, 11, is only stored.
      if (watchCount >= 1 && watchCount <= kLastCountedWatch) Module::Tracking().TrackConversionWatchAdNTimes(watchCount);
      break;
    }
    case AdsResult::ShowCancel:
    case AdsResult::ShowError:
    // A value outside the enumeration also ends the request through the close callback.
    default:
      RunOnce(request->closeCallback, request->owner);
      break;
  }
  // The callbacks that did not run are dropped too, since the ad service's callback may still hold
  // the request and, with it, whatever they capture.
  request->ClearCallbacks();
}

bool AdsContoller::IsRewardedVideoAvailableForShowWatchMore() const {
  return ServiceLocator::Resolve<ConfigManager>().GetIntFromKeyConfig("option_config_v2", "show_watch_more_video") == 1 &&
         ServiceLocator::Resolve<AdsManager>().IsRewardedVideoAvailable();
}

void AdsContoller::ShowInterstitial(const std::string& /*category*/, const std::function<void()>& callback) const {
  if (callback) callback();
}

void AdsContoller::ShowStartGameInterstitial(const std::string& /*category*/, const std::function<void()>& callback) const {
  if (callback) callback();
}

void AdsContoller::ShowEndGameInterstitial(const std::string& /*category*/, const std::function<void()>& callback,
                                           bool /*isWin*/) const {
  if (callback) callback();
}

void AdsContoller::HideBannerAd(AdSpaceId space) const {
  if (!ServiceLocator::HasService<AdsManager>()) return;
  AdsManager& ads = ServiceLocator::Resolve<AdsManager>();
  // HasBannerAd is false for a value outside AdSpaceId, so HideBannerAd, which throws for one, is
  // not reached.
  if (ads.HasBannerAd(space)) ads.HideBannerAd(space);
}

void AdsContoller::ShowBannerAd(AdSpaceId /*space*/) const {
  HideBannerAd(AdSpaceId::BottomBanner);
  HideBannerAd(AdSpaceId::RectangleBanner);
}

void AdsContoller::ShowBannerAd(AdSpaceId space, float /*x*/, float /*y*/) const { ShowBannerAd(space); }

void AdsContoller::ShowBannerAd(AdSpaceId space, float /*x*/, float /*y*/, float /*anchorX*/, float /*anchorY*/) const {
  ShowBannerAd(space);
}

bool AdsContoller::BannerShowed() const {
  return ServiceLocator::HasService<AdsManager>() && ServiceLocator::Resolve<AdsManager>().BannerShowed();
}

stage::Vector2 AdsContoller::getBannerSizeInPixels(AdSpaceId /*space*/) const {
  constexpr float kWidthUnits = 300.0F;
  constexpr float kHeightUnits = 250.0F;
  return {Utils::ScreenUtils::ConvertUnitToPixels(kWidthUnits), Utils::ScreenUtils::ConvertUnitToPixels(kHeightUnits)};
}

float AdsContoller::GetBottomRemainSpaceForBannerStart(float dialogHeight) const {
  constexpr float kBannerUnits = 250.0F;
  constexpr float kMarginUnits = 20.0F;
  // The dialog is taken as vertically centred, so half of the free height lies below it. With 600
  // units of screen height, a 400-unit dialog leaves 100 there, so 270 - 100 = 170 more are
  // needed; at 60 units or less the result is 0.
  return std::max(0.0F, kBannerUnits + kMarginUnits - (Utils::ScreenUtils::kUnitsPerScreenHeight - dialogHeight) / 2.0F);
}

const AdsMetadata& AdsContoller::Metadata() const { return Module::Record().Ads(); }

void AdsContoller::SetMetadata(AdsMetadata metadata) { Module::Record().SetAds(metadata); }

std::int32_t AdsContoller::WatchCount() const { return Metadata().WatchCount; }

void AdsContoller::SetWatchCount(std::int32_t watchCount) { StoreWatchCount(watchCount); }

std::string_view AdsContoller::ResultText(AdsResult result) {
  switch (result) {
    case AdsResult::NoInternet: return "ad_no_internet";
    case AdsResult::NotInitialized: return "ad_not_initialized";
    case AdsResult::NotLoaded: return "ad_not_loaded";
    case AdsResult::ShowSuccess: return "ad_done";
    case AdsResult::ShowCancel: return "ad_cancel";
    case AdsResult::ShowError: return "ad_error";
  }
  // Each named result has returned above, so only a value outside the enumeration gets here;
  // OnShowRewardedAds still sends its event, with empty text.
  stage::Log::Error("[AdsContoller] Unknown ad result " + AdsResultName(result));
  return "";
}

}  // namespace Varnhold::Manager
