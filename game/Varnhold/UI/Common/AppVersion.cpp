/*
 * Builds the version line from the application's version name and code anew on each call.
 */
#include "Varnhold/UI/Common/AppVersion.h"

#include "stage/base/Format.h"
#include "stage/core/Application.h"

namespace Varnhold::UI {

std::string AppVersion::Line() {
  return stage::Format("Version {0} - Build {1}", stage::Application::VersionName(), stage::Application::VersionCode());
}

}  // namespace Varnhold::UI
