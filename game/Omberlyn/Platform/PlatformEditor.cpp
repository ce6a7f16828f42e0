/*
 * Gives fixed answers without asking the engine, so awaiting the tracking request never suspends.
 */
#include "Omberlyn/Platform/PlatformEditor.h"

namespace Omberlyn::Internal {

std::string PlatformEditor::GetVersionCode() { return "-1"; }

stage::Task<void> PlatformEditor::RequestTrackingAuthorization() { return stage::Task<void>::Completed(); }

}  // namespace Omberlyn::Internal
