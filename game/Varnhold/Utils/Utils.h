// The app's version code, for the version lines of the launcher and the online lobby.
#pragma once

namespace Varnhold::Utils {

class Utils final {
 public:
  Utils() = delete;

  // The build's version code (the desktop has no package manager to ask).
  [[nodiscard]] static int GetVersionCode();
};

}  // namespace Varnhold::Utils
