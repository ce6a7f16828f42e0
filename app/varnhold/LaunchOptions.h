// The game's command line: parsed and checked once at start, before anything else runs.
#pragma once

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
  bool showHelp = false;
};

[[nodiscard]] stage::Result<LaunchOptions> ParseLaunchOptions(const std::vector<std::string>& arguments);
[[nodiscard]] const char* LaunchUsage();

}  // namespace varnhold
