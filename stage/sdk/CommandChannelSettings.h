// Settings of the desktop command channel, the stand-in for the Android side's command sender.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "stage/base/Result.h"

namespace stage::sdk {

struct CommandChannelSettings {
  // The socket accepts commands only when asked for: it can switch debug tools on.
  bool enabled = false;
  // Empty: DefaultSocketPath().
  std::filesystem::path socketPath;
  // "--cmd" lines, delivered once start-up has completed.
  std::vector<std::string> startupCommands;

  // "--enable-cmd-channel", "--cmd-socket PATH" and "--cmd JSON" (repeatable); other arguments
  // are left to their owners.
  void ApplyArguments(const std::vector<std::string_view>& arguments);

  // $XDG_RUNTIME_DIR/varnhold/cmd.sock; a failure when the variable is unset or not absolute,
  // since the fallbacks (/tmp and the like) are shared with other users.
  [[nodiscard]] static Result<std::filesystem::path> DefaultSocketPath();
};

}  // namespace stage::sdk
