// The player's data directory (preferences, analytics files, logs): the --data-dir override,
// else $VARNHOLD_HOME, else $XDG_DATA_HOME/varnhold, else $HOME/.local/share/varnhold.
#pragma once

#include <filesystem>

#include "stage/base/Result.h"

namespace stage {

class DataDirectory final {
 public:
  // An empty path removes the override. Set once at start-up, before anything asks for the path.
  static void SetOverride(std::filesystem::path directory);
  // Where the directory is, without touching the file system.
  [[nodiscard]] static Result<std::filesystem::path> Locate();
  // Locate, then create the directory and any missing parents with mode 0700.
  [[nodiscard]] static Result<std::filesystem::path> Ensure();
};

}  // namespace stage
