// The loading overlay, kept across scenes: it covers a scene change with its loading panel (or,
// for the first battle, its splash panel), holds the new scene until it has loaded and a minimum
// showing time has passed, and fades out when the new scene asks. Once start-up has completed it
// hands itself to the scene loader, through which every screen reaches it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/core/SceneLoadOperation.h"
#include "stage/ui/CanvasGroup.h"
#include "stage/ui/Text.h"

namespace Varnhold::Manager {

class Loading final : public stage::ComponentOf<Loading> {
 public:
  static constexpr double kFadeSeconds = 0.5;
  // Counted down per frame, not per second: from 1 it takes 51 frames.
  static constexpr float kDelayStepPerFrame = 0.02F;

  stage::Handle<stage::CanvasGroup> canvasGroup;
  stage::Handle<stage::Object> splash;
  stage::Handle<stage::Text> versionText;
  stage::Handle<stage::Object> loading;
  stage::Handle<stage::Text> loadingText;
  std::function<void()> completedCallback;
  std::shared_ptr<stage::SceneLoadOperation> asyncOperation;
  float delayDuration = 0.0F;

  // Fades the loading panel in and loads the scene; it is let in no earlier than the 52nd frame.
  void ShowBeforeScene(const std::string& sceneName, std::function<void()> callback = {});
  // Shows the splash panel at once and loads the scene; it is let in as soon as it has loaded.
  void LoadingTutorial(const std::string& sceneName, std::function<void()> callback = {});
  // Fades out, hides both panels, then runs the callback.
  void Hide(std::function<void()> callback = {});

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void LateInitialize();
  void ShowPanels(bool splashShown, bool loadingShown) const;
  void StartSceneLoad(const std::string& sceneName);
};

}  // namespace Varnhold::Manager
