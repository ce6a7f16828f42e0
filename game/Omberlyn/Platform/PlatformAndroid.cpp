/*
 * Turns the engine's numeric version code into text, so 120 gives "120", and answers the tracking
 * request with a finished task.
 */
#include "Omberlyn/Platform/PlatformAndroid.h"

#include "stage/core/Application.h"

namespace Omberlyn::Internal {

std::string PlatformAndroid::GetVersionCode() { return std::to_string(stage::Application::VersionCode()); }

stage::Task<void> PlatformAndroid::RequestTrackingAuthorization() { return stage::Task<void>::Completed(); }

}  // namespace Omberlyn::Internal
