// The controller of the launch scene: sets the language, starts the services and shows their
// progress on the bar, preloads the main menu, and once the template service is ready slides the
// bar away and enters the main menu (or, on the very first launch, the tutorial battle).
#pragma once

#include <memory>
#include <string>

#include "Omberlyn/CmdReceiver/IShellCmdReceiver.h"
#include "Varnhold/Manager/PlayerRecord/ConversionTimeSpend.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/core/SceneLoadOperation.h"
#include "stage/ui/Image.h"
#include "stage/ui/Text.h"

namespace Varnhold::Manager {
class Loading;
}  // namespace Varnhold::Manager

namespace Varnhold::Scene {

class Launcher final : public stage::ComponentOf<Launcher> {
 public:
  static constexpr float kBarFullWidth = 538.0F;
  // A bar that has started shows at least this much, so the first step is visible.
  static constexpr float kBarMinimumWidth = 20.0F;
  static constexpr double kSlideDelaySeconds = 0.5;
  static constexpr double kSlideSeconds = 0.5;
  static constexpr float kSlideDistance = 90.0F;
  static constexpr int kTargetFrameRate = 60;

  stage::Handle<stage::Object> loadingBar;
  stage::Handle<stage::Image> progress;
  stage::Handle<stage::Text> versionText;
  stage::Handle<Manager::ConversionTimeSpend> m_ConversionTimeSpend;
  std::shared_ptr<stage::SceneLoadOperation> asyncOperation;
  // The one latch of leaving: set by whichever of the exit slide and the play button gets the
  // player on first, so the way out is taken once.
  bool lockBtnPlay = false;
  bool isDone = false;

  // The fill's width for a start-up progress from 0 to 1.
  [[nodiscard]] static float BarWidth(float initializationProgress);

  // Bound to the play button. Until the launcher can leave, a tap does nothing and does not use
  // the button up.
  void OnPlayButtonClicked();
  // The handler of the command "debug_level": only "1" switches the level tables' debug mode on.
  static void EnableDebugLevel(const std::string& data);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void SmoothLoad();
  void StartExitSlide();
  void GoToMenuScene();
  // Services registered and the way out ready: the overlay for the first launch, else the
  // preloaded menu.
  [[nodiscard]] bool CanLeave() const;
  [[nodiscard]] static bool IsFirstLaunch();
  [[nodiscard]] static Manager::Loading* Overlay();

  std::unique_ptr<Omberlyn::Extension::CmdReceiver::IShellCmdReceiver> _cmdReceiver;
  // The exit slide has ended: leave on the first frame the way out is ready.
  bool leaveWhenReady_ = false;
};

}  // namespace Varnhold::Scene
