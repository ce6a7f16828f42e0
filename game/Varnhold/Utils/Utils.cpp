/*
 * Forwards the version code that the engine's application class reports.
 */
#include "Varnhold/Utils/Utils.h"

#include "stage/core/Application.h"

namespace Varnhold::Utils {

int Utils::GetVersionCode() { return stage::Application::VersionCode(); }

}  // namespace Varnhold::Utils
