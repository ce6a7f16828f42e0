/*
 * Reads integers from named configurations and turns both a missing configuration service and a
 * failed read into 0, so callers need no error handling.
 */
#include "Varnhold/UI/Battle/BattleConfig.h"

#include <exception>
#include <string>

#include "Varnhold/Manager/Config/ConfigManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/base/Log.h"

namespace Varnhold::UI {

using Manager::ServiceLocator;

std::int32_t BattleConfigInt(const char* config, const char* key) {
  if (!ServiceLocator::HasService<Manager::ConfigManager>()) return 0;
  try {
    return ServiceLocator::Resolve<Manager::ConfigManager>().GetIntFromKeyConfig(config, key);
  } catch (const std::exception& error) {
    // The failure is logged because the returned 0 looks the same as a stored 0.
    stage::Log::Warning(std::string("Battle configuration: ") + error.what());
    return 0;
  }
}

bool FunctionSwitchOn(const char* key) { return BattleConfigInt("function_config", key) == 1; }

}  // namespace Varnhold::UI
