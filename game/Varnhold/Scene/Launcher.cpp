/*
 * Runs the start-up sequence and leaves the launch scene once. OnStart begins the services, whose
 * completion callback preloads the menu through SmoothLoad, while OnUpdate fills the bar and
 * starts the exit slide when the prefab service is ready. The end of the slide, the play button
 * and later frames all lead to GoToMenuScene, which asks CanLeave and then takes the lock. The
 * first session goes to the tutorial through the overlay; later ones activate the preloaded menu.
 */
#include "Varnhold/Scene/Launcher.h"

#include "Engine/Strategy/BoosterType.h"
#include "Omberlyn/CmdReceiver/DefaultShellCmdReceiver.h"
#include "Varnhold/Analytics/AnalyticsController.h"
#include "Varnhold/Analytics/Time.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/PlayerData/BoosterStoreManager.h"
#include "Varnhold/Manager/PlayerRecord/ConversionApplicationOpen.h"
#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "Varnhold/Manager/Scenes/Loading.h"
#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "Varnhold/Manager/Scenes/PrefabManager.h"
#include "Varnhold/Manager/PlayerData/Record.h"
#include "Varnhold/Manager/Storage/SaveKeys.h"
#include "Varnhold/Manager/Scenes/SceneLoader.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "Varnhold/Scene/Common/HeldSceneLoad.h"
#include "Varnhold/UI/Common/AppVersion.h"
#include "stage/base/Log.h"
#include "stage/core/Application.h"
#include "stage/core/Object.h"
#include "stage/core/SceneManager.h"
#include "stage/locale/Localization.h"
#include "stage/task/TaskCombinators.h"
#include "stage/tween/Ease.h"
#include "stage/tween/Sequence.h"
#include "stage/tween/TransformTweens.h"
#include "stage/ui/RectTransform.h"

namespace Varnhold::Scene {

using Manager::SaveKeys;
using Manager::ServiceLocator;

// Zero stays zero, so an unstarted bar is empty. Progress 0.02 gives 10.76 and is raised to 20;
// progress 0.5 gives 269 and passes unchanged.
float Launcher::BarWidth(float initializationProgress) {
  const float width = initializationProgress * kBarFullWidth;
  return width > 0.0F && width < kBarMinimumWidth ? kBarMinimumWidth : width;
}

void Launcher::OnCreate() {
  stage::Localization::Main().SetLocale(SaveKeys::Direct(SaveKeys::kLangue).GetString(SaveKeys::kLangue, "en"));
  _cmdReceiver = std::make_unique<Omberlyn::Extension::CmdReceiver::DefaultShellCmdReceiver>(true);
  // Captures nothing: a command may arrive at any time, and the handler never reaches the launcher.
  _cmdReceiver->AddHandler("debug_level", [](const std::string& data) { EnableDebugLevel(data); });
}

void Launcher::EnableDebugLevel(const std::string& data) {
  ServiceLocator::Resolve<Manager::LevelStoreManager>().SetEnableDebug(data == "1");
}

void Launcher::OnStart() {
  stage::Application::SetScreenNeverSleeps(true);
  stage::Application::SetTargetFrameRate(kTargetFrameRate);
  if (versionText) versionText->SetText(UI::AppVersion::Line());
  stage::Forget(ServiceLocator::Initialize());
  Manager::Module::Record().Initialize();
  Manager::Module::User().Initialize();
  // The menu preload waits for the services because SmoothLoad reads the session number from
  // StoreManager. The callback holds a bare this, which is why OnDestroy removes it under the same
  // key.
  ServiceLocator::AddActionRunOnInitCompleted(this, [this] { SmoothLoad(); });
}

void Launcher::OnDestroy() {
  ServiceLocator::RemoveRunOnInitCompleted(this);
  ServiceLocator::ForceStop();
  _cmdReceiver.reset();
}

void Launcher::OnUpdate() {
  // Once the slide has been started the bar is no longer updated, and isDone keeps a second slide
  // from starting.
  if (isDone) {
    // The slide has ended before the way out was ready: leave as soon as it is.
    if (leaveWhenReady_ && !lockBtnPlay && CanLeave()) GoToMenuScene();
    return;
  }
  if (auto* fill = progress ? progress->Rect() : nullptr) {
    fill->SetSizeDelta({BarWidth(ServiceLocator::InitializationProgress()), fill->SizeDelta().y});
  }
  if (ServiceLocator::HasService<Manager::PrefabManager>() &&
      ServiceLocator::Resolve<Manager::PrefabManager>().isReady) {
    isDone = true;
    StartExitSlide();
  }
}

void Launcher::SmoothLoad() {
  // The first session enters the tutorial instead, so asyncOperation stays null and CanLeave looks
  // at the overlay.
  if (IsFirstLaunch()) return;
  asyncOperation = stage::SceneManager::Main().LoadSceneAsync("MainMenu", true);
  stage::Log::Info("Pro :" + std::to_string(asyncOperation->Progress()));
  StartRoutine(HeldSceneLoad::WaitUntilReady(asyncOperation, "Scene load completed"));
}

void Launcher::StartExitSlide() {
  stage::Sequence slide = stage::Sequence::Create();
  slide.AppendInterval(kSlideDelaySeconds);
  if (loadingBar) {
    slide.Append(stage::TweenLocalMoveY(loadingBar->GetTransform(), -kSlideDistance, kSlideSeconds)
                     .SetRelative()
                     .SetEase(stage::Ease::InOutCubic));
  } else {
    // Without a bar the same time passes, so leaving is tried after 0.5 + 0.5 = 1 second either
    // way.
    slide.AppendInterval(kSlideSeconds);
  }
  slide.AppendCallback([this] {
           // Set before the attempt: if the next scene is not ready yet, OnUpdate retries on later
           // frames.
           leaveWhenReady_ = true;
           GoToMenuScene();
         })
      .SetLink(Life());
}

bool Launcher::IsFirstLaunch() { return ServiceLocator::Resolve<Manager::StoreManager>().Session() == 1; }

Manager::Loading* Launcher::Overlay() {
  return ServiceLocator::HasService<Manager::SceneLoader>() ? ServiceLocator::Resolve<Manager::SceneLoader>().Loading()
                                                            : nullptr;
}

bool Launcher::CanLeave() const {
  // This test has to come first, because IsFirstLaunch resolves StoreManager.
  if (!ServiceLocator::InitializationCompleted() || !ServiceLocator::HasService<Manager::StoreManager>()) return false;
  return IsFirstLaunch() ? Overlay() != nullptr : HeldSceneLoad::IsReady(asyncOperation);
}

void Launcher::OnPlayButtonClicked() {
  // Checked before tracking and sound, so a refused tap leaves no event. An accepted tap may cut
  // the slide short; the slide's callback then stops at the lock.
  if (lockBtnPlay || !CanLeave()) return;
  Analytics::AnalyticsController::GetInstance().TrackEventClick("display_menu", "Play Button");
  ServiceLocator::Resolve<Manager::AudioManager>().PlaySound(Manager::Audio::Tap, nullptr);
  GoToMenuScene();
}

void Launcher::GoToMenuScene() {
  if (lockBtnPlay) return;
  if (!CanLeave()) {
    // Left open: the play button may still take the player on once the way out is ready.
    stage::Log::Warning("Launcher: the next scene is not ready yet");
    return;
  }
  // Taken before the steps below, so the tracking, the booster removal and the scene change run
  // once for this launcher.
  lockBtnPlay = true;
  Manager::ConversionApplicationOpen().Initialize();
  if (m_ConversionTimeSpend) m_ConversionTimeSpend->Initialize();
  if (Manager::Record::Tutorial2BoosterMineHarderRetrack() > 0) {
    // The record is cleared before the booster is taken. MainMenu::OnStart makes the same check
    // and finds 0, so one pending record costs one booster.
    Manager::Record::SetTutorial2BoosterMineHarderRetrack(0);
    ServiceLocator::Resolve<Manager::BoosterStoreManager>().TakeBooster(Engine::Strategy::BoosterType::MinerHarder);
  }
  if (IsFirstLaunch()) {
    Analytics::AnalyticsController::GetInstance().TrackEventSoftCurrency(
        "display_menu", std::to_string(Analytics::Time::Milliseconds()), "sink_free", "source_coin", 5000,
        "FTUE_soft_currency");
    // CanLeave has just confirmed the overlay for a first launch, and a ready asyncOperation
    // otherwise, so neither pointer is tested again.
    Overlay()->LoadingTutorial("LevelSceneTutorial");
    return;
  }
  asyncOperation->AllowActivation();
}

}  // namespace Varnhold::Scene
