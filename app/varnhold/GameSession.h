// One run of the game around the engine: presentation (renderer, UI, audio), the saved
// preferences, the vendor stand-ins and what they show, the content, the start-up sequence and the
// command receiver. The executable, the start-up integration test and the start-up benchmark all
// build the run through it, so they run the same game.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "stage/audio/AudioSystem.h"
#include "stage/base/Clock.h"
#include "stage/base/Event.h"
#include "stage/core/Engine.h"
#include "stage/prefs/PreferenceStore.h"
#include "stage/render/RenderSystem.h"
#include "stage/sdkview/StandInViews.h"
#include "stage/ui/UiSystem.h"

namespace Omberlyn::Extension::CmdReceiver {
class CmdReceiverHost;
}

namespace varnhold {

struct GameSessionSettings {
  // Holds the stand-ins' records; empty keeps them in memory.
  std::filesystem::path dataDirectory;
  // No window and no sound.
  bool headless = false;
  // Render offscreen even without a window, for screenshots.
  bool offscreen = false;
  // "--remote-config", "--cmd", "--enable-cmd-channel"... as the launch options passed them on.
  std::vector<std::string> standInArguments;
  // Opens the load-test screen instead of the launcher (the debug launch option).
  bool stressTest = false;
  // The screen, in pixels.
  int widthPx = 1280;
  int heightPx = 720;
};

class GameSession final {
 public:
  // Main thread. The preference store becomes the game's for the whole session. The launch scene
  // opens on the first frame.
  GameSession(GameSessionSettings settings, std::unique_ptr<stage::PreferenceStore> preferences);
  // Drops the services and the stand-ins while the engine still runs, then the engine.
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  static constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;

  // Frames of `frameSeconds` (1/60 s unless given, at most the engine's frame cap) on the virtual
  // clock until `frames` have run or `stop` says so; gives the number of frames run. Each frame
  // first waits for the sounds still decoding.
  long RunHeadless(stage::VirtualClock& clock, long frames, const std::function<bool()>& stop = {},
                   double frameSeconds = kHeadlessFrameSeconds);
  // The name of the scene on screen.
  [[nodiscard]] const std::string& ActiveSceneName() const;
  // The launcher has handed over to one of the screens it routes to.
  [[nodiscard]] bool LeftTheLauncher() const;

  [[nodiscard]] stage::Engine& Engine() { return *engine_; }
  [[nodiscard]] stage::RenderSystem& Render() { return *render_; }

 private:
  void InstallStandIns(const GameSessionSettings& settings);

  std::vector<std::string> standInArguments_;
  // Presentation outlives the engine, so components can still reach it while the scenes unload.
  std::unique_ptr<stage::RenderSystem> render_;
  std::unique_ptr<stage::UiSystem> ui_;
  std::unique_ptr<stage::ScopedAudioSystem> audio_;
  std::unique_ptr<stage::Engine> engine_;
  stage::ScopedConnection audioFades_;
  std::unique_ptr<stage::sdkview::StandInViews> views_;
  std::unique_ptr<Omberlyn::Extension::CmdReceiver::CmdReceiverHost> commands_;
};

}  // namespace varnhold
