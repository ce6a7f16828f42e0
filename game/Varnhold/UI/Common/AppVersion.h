// The version line shown on the launch screen and the loading overlay.
#pragma once

#include <string>

namespace Varnhold::UI {

class AppVersion final {
 public:
  AppVersion() = delete;

  // "Version {0} - Build {1}" with the app's version name and code.
  [[nodiscard]] static std::string Line();
};

}  // namespace Varnhold::UI
