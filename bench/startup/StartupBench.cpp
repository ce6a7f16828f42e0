// Start-up to the main menu, as a returning player sees it: from the launch scene to the main
// menu on screen, headless on the virtual clock. The clock makes the start-up's own pauses (the
// twenty 100 ms steps, the half-second wait and slide) cost no real time, so the time measured
// is the overhead on top of them: building the services, the scenes and every frame's work.
// Resident memory is read at the main menu.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/varnhold/GameSession.h"
#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/core/Application.h"
#include "stage/prefs/PreferenceStore.h"

namespace {

constexpr long kFrameLimit = 60L * 60L;

// Resident set size of this process in megabytes, from /proc.
double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct LaunchEnd {
  std::string scene;
  double residentMegabytes = 0.0;
};

// Runs one launch from the data directory to the first scene after the launcher.
LaunchEnd Launch(const std::filesystem::path& dataDirectory) {
  stage::ScopedVirtualClock clock;
  auto preferences = stage::PreferenceStore::OpenInDirectory(dataDirectory);
  if (!preferences) throw std::runtime_error(preferences.Error());
  varnhold::GameSessionSettings settings;
  settings.dataDirectory = dataDirectory;
  settings.headless = true;
  varnhold::GameSession session(std::move(settings), std::move(preferences).Value());
  (void)session.RunHeadless(clock.Clock(), kFrameLimit, [&] { return session.LeftTheLauncher(); });
  return {session.ActiveSceneName(), ResidentMegabytes()};
}

void BM_StartupToMainMenu(benchmark::State& state) {
  stage::Application::SetVersionName("bench");
  const auto dataDirectory = std::filesystem::temp_directory_path() / ("varnhold-startup-bench-" + std::to_string(getpid()));
  std::filesystem::remove_all(dataDirectory);
  std::filesystem::create_directories(dataDirectory);
  // Start-up's own lines would drown the report.
  stage::Log::SetMinimumLevel(stage::LogLevel::Error);
  // The first launch goes to the tutorial; every later one is the measured path.
  if (Launch(dataDirectory).scene != "LevelSceneTutorial") state.SkipWithError("the first launch did not reach the tutorial");
  double residentMegabytes = 0.0;
  for (auto _ : state) {
    const LaunchEnd end = Launch(dataDirectory);
    if (end.scene != "MainMenu") {
      state.SkipWithError(("start-up ended in " + end.scene).c_str());
      break;
    }
    residentMegabytes = end.residentMegabytes;
  }
  state.counters["rss_mb_at_menu"] = residentMegabytes;
  std::filesystem::remove_all(dataDirectory);
}
BENCHMARK(BM_StartupToMainMenu)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
