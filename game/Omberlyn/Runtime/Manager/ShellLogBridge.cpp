/*
 * Passes messages unchanged to the engine's info log; Initialize has nothing to start and answers
 * true.
 */
#include "Omberlyn/Runtime/Manager/ShellLogBridge.h"

#include "stage/base/Log.h"

namespace Omberlyn::Internal {

stage::Task<bool> ShellLogBridge::Initialize() { return stage::Task<bool>::FromResult(true); }

void ShellLogBridge::Log(const std::string& message) { stage::Log::Info(message); }

}  // namespace Omberlyn::Internal
