/*
 * Covers a scene change and lets the new scene in when it is ready. ShowBeforeScene or
 * LoadingTutorial picks the panel, stores the callback and starts a held load; OnUpdate then waits
 * out any delay, checks the load each frame, allows activation and runs the callback once. After a
 * successful load the overlay stays up until Hide is called. The callback and the operation are
 * single fields, so a load started before the previous one has finished replaces both.
 */
#include "Varnhold/Manager/Scenes/Loading.h"

#include <utility>

#include "Varnhold/Manager/Scenes/SceneLoader.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Scene/Common/HeldSceneLoad.h"
#include "Varnhold/UI/Common/AppVersion.h"
#include "stage/base/Log.h"
#include "stage/core/Object.h"
#include "stage/core/SceneManager.h"
#include "stage/locale/Localization.h"
#include "stage/tween/Ease.h"
#include "stage/ui/UiTweens.h"

namespace Varnhold::Manager {

using Scene::HeldSceneLoad;

void Loading::OnStart() {
  ServiceLocator::AddActionRunOnInitCompleted(this, [this] { LateInitialize(); });
  if (versionText) versionText->SetText(UI::AppVersion::Line());
  if (loadingText) loadingText->SetText(stage::Localization::Main().Translate("loading"));
  GetObject().DontDestroyOnLoad();
}

// Drops the queued action, whose lambda captures this, so that it cannot run on a destroyed
// object.
void Loading::OnDestroy() { ServiceLocator::RemoveRunOnInitCompleted(this); }

void Loading::LateInitialize() { ServiceLocator::Resolve<SceneLoader>().SetLoading(this, Life()); }

void Loading::ShowPanels(bool splashShown, bool loadingShown) const {
  if (splash) splash->SetActive(splashShown);
  if (loading) loading->SetActive(loadingShown);
}

void Loading::ShowBeforeScene(const std::string& sceneName, std::function<void()> callback) {
  ShowPanels(false, true);
  GetObject().SetActive(true);
  delayDuration = 1.0F;
  completedCallback = std::move(callback);
  if (canvasGroup) stage::TweenAlpha(*canvasGroup, 1.0F, kFadeSeconds).SetEase(stage::Ease::InOutSine);
  StartSceneLoad(sceneName);
}

void Loading::LoadingTutorial(const std::string& sceneName, std::function<void()> callback) {
  ShowPanels(true, false);
  if (canvasGroup) canvasGroup->SetAlpha(1.0F);
  completedCallback = std::move(callback);
  StartSceneLoad(sceneName);
}

void Loading::Hide(std::function<void()> callback) {
  auto finish = [this, callback = std::move(callback)] {
    ShowPanels(false, false);
    if (callback) callback();
  };
  // With nothing to fade, the panels are hidden at once and the caller still gets its callback.
  if (!canvasGroup) {
    finish();
    return;
  }
  stage::TweenAlpha(*canvasGroup, 0.0F, kFadeSeconds)
      .SetEase(stage::Ease::InOutSine)
      .SetLink(Life())
      .OnComplete(std::move(finish));
}

void Loading::StartSceneLoad(const std::string& sceneName) {
  asyncOperation = stage::SceneManager::Main().LoadSceneAsync(sceneName, true);
  StartRoutine(HeldSceneLoad::WaitUntilReady(asyncOperation, "SceneLoading: Scene load completed"));
}

void Loading::OnUpdate() {
  // Comes before the load checks, so even a failed load is reported only after the delay has run
  // out.
  if (delayDuration > 0.0F) {
    delayDuration -= kDelayStepPerFrame;
    return;
  }
  if (!asyncOperation) return;
  if (asyncOperation->Failed()) {
    // Nothing will come in: give the current screen back instead of covering it for good. The
    // callback belongs to the scene that never came, so it does not run.
    stage::Log::Error("SceneLoading: the scene " + asyncOperation->SceneName() + " cannot be loaded");
    asyncOperation.reset();
    completedCallback = nullptr;
    Hide();
    return;
  }
  if (!HeldSceneLoad::IsReady(asyncOperation)) return;
  asyncOperation->AllowActivation();
  // Taken before the call, so a callback that starts the next load keeps it.
  const auto callback = std::exchange(completedCallback, nullptr);
  // Cleared before the callback as well, since a callback that starts another load stores its new
  // operation here.
  asyncOperation.reset();
  if (callback) callback();
}

}  // namespace Varnhold::Manager
