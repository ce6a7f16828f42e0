/*
 * Gives the base log manager a new bridge that writes to the engine log.
 */
#include "Omberlyn/Runtime/Manager/ShellLogManager.h"

#include "Omberlyn/Runtime/Manager/ShellLogBridge.h"

namespace Omberlyn {

ShellLogManager::ShellLogManager() : BaseLogManager(std::make_unique<Internal::ShellLogBridge>()) {}

}  // namespace Omberlyn
