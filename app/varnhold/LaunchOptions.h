// The game's command line: parsed and checked once at start, before anything else runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "stage/base/Result.h"

namespace varnhold {

struct LaunchOptions {
  bool headless = false;
  std::optional<long> frames;
  std::optional<std::string> screenshotPath;
  std::optional<std::string> dataDirectory;
  // The options the vendor stand-ins and the command channel read, in the order given.
  std::vector<std::string> standInArguments;
  bool showHelp = false;
  // Debug builds only: open the load-test screen instead of the launcher.
  bool stressTest = false;
  // Play this campaign level headless to its result; implies --headless.
  std::optional<int> simulateLevel;
  std::optional<std::uint64_t> seed;
  // The battle's speed toggle in a simulation: 1 or 2.
  int speed = 1;
};

[[nodiscard]] stage::Result<LaunchOptions> ParseLaunchOptions(const std::vector<std::string>& arguments);
[[nodiscard]] const char* LaunchUsage();

}  // namespace varnhold
