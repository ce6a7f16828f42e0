// The game executable. Wiring only: options, data directory, logging, the session and its loop.
#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/varnhold/BattleSimulation.h"
#include "app/varnhold/GameSession.h"
#include "app/varnhold/LaunchOptions.h"
#include "stage/base/Clock.h"
#include "stage/base/DataDirectory.h"
#include "stage/base/Log.h"
#include "stage/core/Application.h"
#include "stage/core/Engine.h"
#include "stage/prefs/PreferenceStore.h"
#include "stage/task/TaskScheduler.h"

namespace {

// One second of virtual time at the session's default of 1/60 s a frame.
constexpr long kDefaultHeadlessFrames = 60;
// 4 shifted left by 20 bits is 4194304 bytes, or 4 MiB.
constexpr std::size_t kLogFileMaxBytes = 4u << 20u;

std::atomic<bool> gStopRequested{false};

// Runs as a signal handler, so it only sets the flag; the frame loops in main poll it.
void RequestStop(int /*signal*/) { gStopRequested = true; }

bool OpenLogFile(const std::filesystem::path& dataDirectory) {
  std::error_code error;
  const auto logDirectory = dataDirectory / "logs";
  // The overload with an error code does not throw, and a directory that already exists is no
  // error.
  std::filesystem::create_directories(logDirectory, error);
  if (error) {
    stage::Log::Error("Cannot create the log directory " + logDirectory.string() + ": " + error.message());
    return false;
  }
  stage::Log::AddSink(std::make_shared<stage::FileLogSink>((logDirectory / "varnhold.log").string(), kLogFileMaxBytes));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = varnhold::ParseLaunchOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed) {
    std::fprintf(stderr, "varnhold: %s\n%s", parsed.Error().c_str(), varnhold::LaunchUsage());
    return 2;
  }
  // Refers into parsed, which has to stay alive as long as the options are used.
  const varnhold::LaunchOptions& options = parsed.Value();
  if (options.showHelp) {
    std::fputs(varnhold::LaunchUsage(), stdout);
    return 0;
  }

  // The console comes first, so that a failure to find the data directory is still reported; the
  // log file can only follow once that directory is known.
  stage::Log::AddSink(std::make_shared<stage::ConsoleLogSink>());
  // Has to precede Ensure, which settles the directory used for the log, the preferences and the
  // session.
  if (options.dataDirectory) stage::DataDirectory::SetOverride(*options.dataDirectory);
  const auto dataDirectory = stage::DataDirectory::Ensure();
  if (!dataDirectory) {
    stage::Log::Error("No usable data directory: " + dataDirectory.Error());
    return 1;
  }
  if (!OpenLogFile(dataDirectory.Value())) return 1;

  // Progress must never be silently dropped: without the store the game does not start.
  auto preferences = stage::PreferenceStore::OpenInDirectory(dataDirectory.Value());
  if (!preferences) {
    stage::Log::Error("Cannot open the saved preferences: " + preferences.Error());
    return 1;
  }

  stage::Application::SetVersionName(VARNHOLD_VERSION_NAME);
  stage::Application::SetVersionCode(VARNHOLD_VERSION_CODE);
  stage::Log::Info("Varnhold " VARNHOLD_VERSION_NAME " - data in " + dataDirectory.Value().string());

  // In place before the session is built, so a stop during its construction is remembered and ends
  // the loop that follows.
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);

  // Headless runs keep to a virtual clock from the start, so no timer ever sees two time lines. Its
  // calendar starts at the real present, so the saves of headless and windowed runs agree.
  std::optional<stage::ScopedVirtualClock> virtualClock;
  if (options.headless) {
    const stage::SystemClock system;
    // The optional lives outside this block and is declared before the session, so the virtual
    // clock remains until the session has been destroyed.
    virtualClock.emplace();
    virtualClock->Clock().SetCalendarFrom(system);
  }
  // The first caller of the scheduler becomes the main thread.
  (void)stage::TaskScheduler::Main();

  varnhold::GameSessionSettings settings;
  settings.dataDirectory = dataDirectory.Value();
  settings.headless = options.headless;
  // A headless run opens no window, yet a screenshot still needs a rendered picture.
  settings.offscreen = options.screenshotPath.has_value();
  settings.standInArguments = options.standInArguments;
  settings.stressTest = options.stressTest;
  varnhold::GameSession session(std::move(settings), std::move(preferences).Value());
  stage::Engine& engine = session.Engine();

  bool simulationFailed = false;
  if (options.simulateLevel) {
    varnhold::SimulationSettings simulation;
    simulation.level = *options.simulateLevel;
    simulation.seed = options.seed;
    simulation.speed = options.speed;
    simulation.maxFrames = options.frames;
    // Reading the virtual clock without a check relies on the parser, which turns on headless
    // whenever a level is given.
    const varnhold::SimulationResult result = varnhold::BattleSimulation::Run(session, virtualClock->Clock(), simulation);
    std::fputs(result.Describe().c_str(), stdout);
    std::fflush(stdout);
    // Defeat and an unfinished battle are valid results and exit with 0; only a battle that never
    // opened counts as a failure.
    simulationFailed = result.outcome == varnhold::SimulationResult::Outcome::NotStarted;
  } else if (options.headless) {
    (void)session.RunHeadless(virtualClock->Clock(), options.frames.value_or(kDefaultHeadlessFrames),
                              [] { return gStopRequested.load() || stage::Application::QuitRequested(); });
    stage::Application::DispatchQuit();
  } else {
    // A value of -1 means no limit and is never decremented, as the first test fails. With
    // --frames 2 the callback sees 2, 1 and 0, and asks for the stop on its third call.
    long framesLeft = options.frames.value_or(-1);
    engine.RunRealtime([&] { return gStopRequested.load() || (framesLeft >= 0 && framesLeft-- == 0); });
  }
  int exitCode = simulationFailed ? 1 : 0;
  if (options.screenshotPath) {
    // Taken after the loop but while the session and its renderer still exist. A failed save turns
    // the exit code to 1 even if the run itself went well.
    if (const auto saved = session.Render().SaveScreenshot(*options.screenshotPath); !saved) {
      stage::Log::Error("Cannot save the screenshot: " + saved.Error());
      exitCode = 1;
    }
  }
  stage::Log::Info("Varnhold stopped");
  return exitCode;
}
