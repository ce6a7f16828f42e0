/*
 * Fills the channel's settings from the launch arguments and works out the default socket path
 * from the environment.
 */
#include "stage/sdk/CommandChannelSettings.h"

#include <cstdlib>

namespace stage::sdk {

void CommandChannelSettings::ApplyArguments(const std::vector<std::string_view>& arguments) {
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const std::string_view argument = arguments[index];
    if (argument == "--enable-cmd-channel") enabled = true;
    // The options below take the next argument as their value, so one at the very end is ignored.
    // Repeated "--cmd" values add up, while the last "--cmd-socket" wins.
    if (index + 1 >= arguments.size()) continue;
    if (argument == "--cmd") startupCommands.emplace_back(arguments[index + 1]);
    if (argument == "--cmd-socket") socketPath = std::filesystem::path(arguments[index + 1]);
  }
}

Result<std::filesystem::path> CommandChannelSettings::DefaultSocketPath() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr || !std::filesystem::path(runtime).is_absolute()) {
    return Result<std::filesystem::path>::Fail("XDG_RUNTIME_DIR is not set to an absolute directory");
  }
  return Result<std::filesystem::path>::Ok(std::filesystem::path(runtime) / "varnhold" / "cmd.sock");
}

}  // namespace stage::sdk
